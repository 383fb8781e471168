/*
 * Takes pucks and the striker off the board once they reach this pocket. Each fixed step
 * CheckForPocket measures the physics' bodies against the pocket and starts a PocketingCoroutine
 * for those it accepts. That routine switches off collision, writes the drop into the current
 * shot's record, animates the body, waits, and hands over to DeactivateCoin or HideStriker. The
 * steps share a count of puck drops and two routine handles, which IsHoleReadyToTurnOver reads to
 * tell whether a drop is still under way.
 */
#include "board/table/VeriviHole.h"

#include <algorithm>
#include <array>

#include "board/match/IMatchHost.h"
#include "board/match/IMatchMode.h"
#include "board/match/IMatchVariant.h"
#include "board/match/NextTurnData.h"
#include "board/match/PlayerTeam.h"
#include "board/match/ShotInfo.h"
#include "board/physics/CollidableComponent.h"
#include "board/player/BasePlayer.h"
#include "board/player/BotBehaviour.h"
#include "board/player/Striker.h"
#include "board/table/Coin.h"
#include "board/table/PhysicsBody.h"
#include "board/table/Verivi.h"
#include "board/views/HoleObjectIntroAnimation.h"
#include "board/views/PocketFeedbacksBoardCam.h"
#include "core/IGameManager.h"
#include "core/SoundManager.h"
#include "core/Utility.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace Kovra::Verivi {

namespace {

using kovra::Verivi2D::Physics::PhysicsBody;

// A match is running: a rule variant, a game mode and a current player.
bool InMatch() {
    return IMatchHost::Variant() != nullptr && IMatchHost::Mode() != nullptr && IMatchHost::Mode()->CurrentPlayer() != nullptr;
}

int MaskOfLayer(int layer) {
    const std::array<int, 1> layers{layer};
    return Utility::LayerNumbersToMask(layers);
}

void Play(const Engine::Ref<Engine::ParticleSystem>& effect) {
    if (effect) effect->Play();
}

}  // namespace

// The capture centre is worked out once here, so moving the pocket or changing offset later does
// not move the point CheckForPocket measures from.
void VeriviHole::Awake() {
    colliderPositionOfVeriviHole = transform()->position() + Engine::Vector3{offset.x, offset.y, 0.0f};
}

void VeriviHole::CheckForPocket() {
    Verivi* board = Verivi::Instance.get();
    if (board == nullptr) return;
    for (std::size_t i = 0; i < board->collidableComponents.size(); ++i) {
        kovra::Verivi2D::Physics::CollidableComponent* entry = board->collidableComponents[i];
        if (entry == nullptr) continue;
        auto* body = dynamic_cast<PhysicsBody*>(&entry->gameObject());
        // A body already dropping has its collider switched off by PocketingCoroutine, and this
        // test then keeps later steps from taking it a second time.
        if (body == nullptr || !body->gameObject()->activeInHierarchy() || !body->collider.isActive) continue;
        const Engine::Vector3 p = body->GetPosition();
        const float dx = p.x - colliderPositionOfVeriviHole.x;
        const float dy = p.y - colliderPositionOfVeriviHole.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        // The mouth counts as reached when the two circles touch: with a body radius of 0.25 and
        // radious 0.25, a centre 0.5 away is taken and one 0.51 away is not. Written as a negated
        // test, it also skips a body whose distance is NaN.
        if (!(d <= body->collider.colliderRadious + radious)) continue;
        const int mask = MaskOfLayer(body->gameObject()->layer());
        // Masks are compared whole, not bit by bit, so maskCoin and maskStriker must each equal
        // the mask of one single layer.
        if (mask == maskCoin) {
            Coin* coin = body->GetComponent<Coin>();
            if (coin == nullptr) continue;
            coin->multiplier = _currentMultiplier;
            if (!InMatch()) continue;
            IMatchHost::Variant()->PlayPocketSFX(*coin);
            PlayPocketEffect(*coin);
            // A second puck replaces the handle of the first, which is why runningCoinDrops_ is
            // kept beside it.
            coinPocketingCoroutine = StartCoroutine(PocketingCoroutine(Engine::Ref<Coin>(coin)));
        } else if (mask == maskStriker) {
            Striker* striker = body->GetComponent<Striker>();
            if (striker == nullptr) continue;
            // A striker faster than maxVelocityOfPocket runs across the mouth untouched and is
            // tested again next step; it drops once it is slow enough while still in reach.
            if (!(striker->maxVelocityOfPocket >= body->rigidbody.linearVelocity.magnitude())) continue;
            // Outside a match nothing takes the striker off the board, so the foul would repeat
            // every step while it rests in the mouth; it belongs to a drop.
            if (!InMatch()) continue;
            strikerPocketingCoroutine = StartCoroutine(PocketingCoroutine(Engine::Ref<Striker>(striker)));
            if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundType::S_GP_FOUL);
            Play(wrongPocketEffect);
            if (PocketFeedbacksBoardCam::Instance) PocketFeedbacksBoardCam::Instance->PlayDueFeedback();
        }
    }
}

bool VeriviHole::IsHoleReadyToTurnOver() {
    return runningCoinDrops_ == 0 && !coinPocketingCoroutine && !strikerPocketingCoroutine;
}

void VeriviHole::SetMultiplierRotation(Engine::Quaternion rotation) {
    if (holeObjectAnimations && holeObjectAnimations->multiplierSprite) {
        holeObjectAnimations->multiplierSprite->transform()->setRotation(rotation);
    }
}

void VeriviHole::OnAimAssist(bool state) {
    if (aimAssistEffect) aimAssistEffect->SetActive(state);
}

void VeriviHole::PlayWrongDrop() {
    Play(wrongPocketEffect);
    IMatchMode* mode = IMatchHost::Mode();
    if (mode != nullptr && mode->IsMyTurn()) {
        if (PocketFeedbacksBoardCam::Instance) PocketFeedbacksBoardCam::Instance->PlayDueFeedback();
        Vibrator::Vibrate(250);
    }
}

void VeriviHole::PlayPocketEffect(Coin& coin) {
    IMatchVariant* game = IMatchHost::Variant();
    IMatchMode* mode = IMatchHost::Mode();
    if (game == nullptr) return;
    const PlayerTeam* own = mode != nullptr && mode->CurrentPlayer() != nullptr ? mode->CurrentPlayer()->team : nullptr;
    const bool ownColour = own != nullptr && coin.type == own->coinType;
    if (game->VariantType() == VeriviGame::CRICKET || game->VariantType() == VeriviGame::CRICKET_STYLE) {
        if (ownColour || coin.type == CoinType::KING) {
            // Multipliers start at 1 and the list at 0, so multiplier 4 plays entry 3. A value
            // outside the list plays no effect, yet the vibration below still runs.
            const int entry = _currentMultiplier - 1;
            if (entry >= 0 && entry < static_cast<int>(multiplierPocketPS.size())) {
                Play(multiplierPocketPS[static_cast<std::size_t>(entry)]);
            }
            if (PocketFeedbacksBoardCam::Instance) {
                if (_currentMultiplier == 4) PocketFeedbacksBoardCam::Instance->PlayFourFeedback();
                PocketFeedbacksBoardCam::Instance->MultiplierVibration(_currentMultiplier);
            }
        } else {
            PlayWrongDrop();
        }
        return;
    }
    if (coin.type == CoinType::KING) {
        Play(kingPocketEffect);
        if (PocketFeedbacksBoardCam::Instance) PocketFeedbacksBoardCam::Instance->SimpleVibration();
    } else if (game->VariantType() == VeriviGame::FREE_STYLE || ownColour) {
        Play(pocketEffect);
    } else {
        PlayWrongDrop();
    }
}

Engine::Routine VeriviHole::PocketingCoroutine(Engine::Ref<Coin> coin) {
    ++runningCoinDrops_;
    // Collision goes off before the wait: CheckForPocket then ignores this puck, and VeriviWall,
    // which reads the same flag, does not also count it as outside.
    coin->myCollider->isActive = false;
    if (Verivi* board = Verivi::Instance.get()) std::erase(board->coins, coin.get());
    if (IMatchVariant* game = IMatchHost::Variant()) game->CurrentShot().pocketedCoins.push_back(coin->id);
    coin->myRigidbody->ResetToDefault();
    Engine::Transform* node = coin->transform();
    // The three lerps run side by side for 0.1 s. The slide ends at the transform's own position,
    // without the offset used for capture, and 0.9 is an absolute local scale, not a factor on the
    // current one.
    StartCoroutine(TransformPosition(node, node->position(), transform()->position(), 0.1f));
    StartCoroutine(TransformScale(node, node->localScale(), {0.9f, 0.9f, 0.9f}, 0.1f));
    StartCoroutine(ColorLerpCoroutine(coin->mySpriteRenderer, 0.1f));
    // With the default waitTime of 0.5 this is 0.6 s: 0.1 for the lerps, then 0.5 at rest in the
    // pocket.
    co_await Engine::WaitForSeconds{waitTime + 0.1f};
    if (!coin) co_return;
    const IMatchVariant* game = IMatchHost::Variant();
    DeactivateCoin(*coin, game != nullptr && game->VariantType() == VeriviGame::CRICKET);
}

Engine::Routine VeriviHole::PocketingCoroutine(Engine::Ref<Striker> striker) {
    Vibrator::Vibrate(250);
    auto* body = striker->GetComponent<PhysicsBody>();
    if (body != nullptr) body->collider.isActive = false;
    if (IMatchVariant* game = IMatchHost::Variant()) game->CurrentShot().isStrikerPocketed = true;
    if (body != nullptr) body->rigidbody.ResetToDefault();
    Engine::Transform* node = striker->transform();
    StartCoroutine(TransformPosition(node, node->position(), transform()->position(), 0.1f));
    StartCoroutine(TransformScale(node, node->localScale(), {0.9f, 0.9f, 0.9f}, 0.1f));
    StartCoroutine(ColorLerpCoroutine(striker->mySpriteRenderer, 0.1f));
    co_await Engine::WaitForSeconds{waitTime + 0.1f};
    if (!striker) co_return;
    HideStriker(*striker, false);
}

// With isWait set nothing is counted down yet: the delayed routine calls back with false, and that
// second call does the work, so the drop lowers the count once.
void VeriviHole::DeactivateCoin(Coin& coin, bool isWait) {
    if (isWait) {
        StartCoroutine(DoWaitAndDeactivateCoin(Engine::Ref<Coin>(&coin)));
        return;
    }
    coin.Deactivate();
    CheckForGameMode(coin.type);
    // With two pucks dropping the count goes 2, 1, 0, and the handle is cleared only at 0, so the
    // pocket stays busy until the last one is gone. The max keeps a direct call with no drop
    // running from going negative.
    runningCoinDrops_ = std::max(0, runningCoinDrops_ - 1);
    if (runningCoinDrops_ == 0) coinPocketingCoroutine = {};
}

Engine::Routine VeriviHole::DoWaitAndDeactivateCoin(Engine::Ref<Coin> coin) {
    for (int i = 0; i < 5; ++i) co_await Engine::WaitForFixedUpdate{};
    if (coin) DeactivateCoin(*coin, false);
}

void VeriviHole::HideStriker(Striker& striker, bool isWait) {
    if (isWait) {
        StartCoroutine(DoWaitAndHideStriker(Engine::Ref<Striker>(&striker)));
        return;
    }
    striker.Hide();
    // Clearing the handle is what lets the pocket report ready again after a striker drop.
    strikerPocketingCoroutine = {};
}

Engine::Routine VeriviHole::DoWaitAndHideStriker(Engine::Ref<Striker> striker) {
    for (int i = 0; i < 5; ++i) co_await Engine::WaitForFixedUpdate{};
    if (striker) HideStriker(*striker, false);
}

// Tells the computer player about a pocketed puck in OFFLINE_AI matches, whoever shot it; the
// first AI in the player list is used and later ones are passed over.
void VeriviHole::CheckForGameMode(CoinType coinType) {
    IMatchMode* mode = IMatchHost::Mode();
    if (mode == nullptr || mode->GameModeType() != GameMode::OFFLINE_AI) return;
    BasePlayer* bot = nullptr;
    for (BasePlayer* player : mode->Players()) {
        if (player != nullptr && player->type == PlayerType::AI) {
            bot = player;
            break;
        }
    }
    if (bot == nullptr) return;
    BotBehaviour* behaviour = bot->GetComponent<BotBehaviour>();
    if (behaviour == nullptr) return;
    behaviour->OnCoinPocket(coinType);
    if (IGameManager::Instance->IsFakeOnlineGame()) behaviour->CallAciton(coinType);
}

Engine::Routine VeriviHole::TransformPosition(Engine::Ref<Engine::Transform> node, Engine::Vector3 start,
                                              Engine::Vector3 end, float animTime) {
    return TransformLerp(node, start, end, animTime, &Engine::Transform::setPosition);
}

Engine::Routine VeriviHole::TransformScale(Engine::Ref<Engine::Transform> node, Engine::Vector3 start,
                                           Engine::Vector3 end, float animTime) {
    return TransformLerp(node, start, end, animTime, &Engine::Transform::setLocalScale);
}

// The value t is advanced before the write and clamped, so the last write lands at end: with
// animTime 0.1 and frames of 0.04 s, t runs 0.4, 0.8, 1.2 and the third pass writes at 1.0.
// animTime must be above zero, since rate divides by it.
Engine::Routine VeriviHole::TransformLerp(Engine::Ref<Engine::Transform> node, Engine::Vector3 start,
                                          Engine::Vector3 end, float animTime,
                                          void (Engine::Transform::*set)(Engine::Vector3)) {
    float t = 0.0f;
    const float rate = 1.0f / animTime;
    while (t <= 1.0f) {
        t += rate * Engine::Time::deltaTime();
        if (!node) co_return;
        (node.get()->*set)(start + (end - start) * std::clamp(t, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
    }
}

Engine::Routine VeriviHole::ColorLerpCoroutine(Engine::Ref<Engine::SpriteRenderer> sprite, float animTime) {
    float t = 0.0f;
    const float rate = 1.0f / animTime;
    if (!sprite) co_return;
    // Read once, so every frame blends from the colour the sprite had at the start and not from
    // the previous frame's result.
    const Engine::Color start = sprite->color();
    const Engine::Color grey{0.7f, 0.7f, 0.7f, 1.0f};
    while (t <= 1.0f) {
        t += rate * Engine::Time::deltaTime();
        if (!sprite) co_return;
        sprite->setColor(Engine::Color::Lerp(start, grey, std::clamp(t, 0.0f, 1.0f)));
        co_await Engine::NextFrame{};
    }
}

}  // namespace Kovra::Verivi
