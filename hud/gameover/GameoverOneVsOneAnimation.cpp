/*
 * Drives the one-versus-one result show from the fields its owner fills in beforehand. SetDefaults
 * puts the winner's side and the full amount on display, StartAnimating chooses the reward panels
 * and starts the main clip, and the clip's key frames then trigger the burst and the coin
 * count-down. The result flags and winnerCoins are shared by these steps, so they must be set
 * before the first one runs and stay unchanged until the count-down ends.
 */
#include "hud/gameover/GameoverOneVsOneAnimation.h"

#include <algorithm>

#include "core/IGameManager.h"
#include "core/Utility.h"
#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/HudSound.h"
#include "inventory/chests/ChestDataManager.h"
#include "progression/VeriviPassDataSO.h"
#include "progression/VeriviPassManager.h"

namespace Kovra::Verivi {

namespace {

// Unassigned references are skipped, so a layout may leave parts out. Game objects take this
// overload; components take the template below, which switches the object they sit on.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
template <class T>
void SetActive(const Engine::Ref<T>& component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

}  // namespace

void GameoverOneVsOneAnimation::SetDefaults() {
    SetActive(playerWinParticles, isPlayerWinner);
    SetActive(playerGlow, isPlayerWinner);
    SetActive(playerWinText, isPlayerWinner);
    SetActive(opponentWinParticles, !isPlayerWinner);
    SetActive(opponentGlow, !isPlayerWinner);
    SetActive(opponentWinText, !isPlayerWinner);
    if (totalWinningAmountText) totalWinningAmountText->text = std::to_string(winnerCoins);
}

void GameoverOneVsOneAnimation::StartAnimating() {
    const IGameManager* game = IGameManager::Instance.get();
    const auto room = game != nullptr ? game->CurrentSelectedRoom() : std::nullopt;
    // A local match has no rewards to show, only the winner's text.
    if (isLocalGame) {
        SetActive(rewards, false);
        SetActive(isPlayerWinner ? playerWinText : opponentWinText, true);
    } else {
        SetActive(rewards, true);
        const ChestSystem::ChestDataManager* chests = ChestSystem::ChestDataManager::Instance.get();
        if (chests != nullptr) {
            if (winChest) winChest->sprite = chests->GetCurrentChestSprite();
            if (kitNameText)
                kitNameText->text = Utility::FirstCapitalRestSmall(ChestSystem::ChestDataManager::ChestTypeName(chests->GetCurrentChestType()));
        }
        PlayHudSound(SoundType::S_UI_COIN_COUNT);
        // Without a selected room the pass points are looked up for room id 0.
        const int roomId = room ? room->roomId : 0;
        if (isPlayerWinner) {
            SetActive(playerWinText, true);
            // Stays false when there is no chest manager, and the slots-full message is then
            // shown.
            canStoreChest = chests != nullptr && chests->CanStoreChest();
            // The sign is inserted at the front of the number, so 25 points read "+25 CP".
            if (veriviPointsText) veriviPointsText->text = std::to_string(VeriviPassDataSO::GetVeriviPassWinPoints(roomId)).insert(0, 1, '+') + " CP";
            SetActive(veriviPointsRewardParent, VeriviPassManager::CanAddPoints());
            // A friendly match gives no chest, so the whole chest panel goes and the slots-full
            // message does not matter.
            if (game != nullptr && game->matchMode == MatchMode::FRIENDLY_MATCH) {
                SetActive(chestRewardParent, false);
            } else {
                SetActive(chestSlotsFullMsg, !canStoreChest);
            }
        } else {
            SetActive(opponentWinText, true);
            SetActive(coinsRewardParent, false);
            SetActive(chestRewardParent, false);
            if (veriviPointsText) veriviPointsText->text = std::to_string(VeriviPassDataSO::GetVeriviPassLossPoints(roomId)).insert(0, 1, '+') + " CP";
        }
    }
    // Started last, so the panels are already chosen when the clip begins.
    if (mainAnim && !mainAnimationName.empty()) mainAnim->Play(mainAnimationName);
}

void GameoverOneVsOneAnimation::PlayWinnerParticles() {
    Engine::ParticleSystem* burst = isPlayerWinner ? playerWinParticles.get() : opponentWinParticles.get();
    if (burst != nullptr) burst->Play();
}

void GameoverOneVsOneAnimation::PlayCoinAnimation() { StartCoroutine(CountDown()); }

// Progress past 1 is clamped so the amount never drops below zero, and fractions are cut off. For
// 500 coins, p = 0.25 gives 375 and p = 1.2 gives 0; 99 coins at 0.5 give 49.
int GameoverOneVsOneAnimation::CountDownValue(int coins, float p) {
    return static_cast<int>(static_cast<float>(coins) * (1.0f - std::min(p, 1.0f)));
}

Engine::Routine GameoverOneVsOneAnimation::CountDown() {
    float p = 0.0f;
    while (p < 1.0f) {
        // Progress moves before the text is written, so the last pass has p at 1 or more and shows
        // 0. With a duration of 1 and frames of 0.25 the text is written four times.
        p += Engine::Time::deltaTime() / coinDecreaseAnimationTime;
        if (totalWinningAmountText) totalWinningAmountText->text = std::to_string(CountDownValue(winnerCoins, p));
        co_await Engine::NextFrame{};
    }
}

}  // namespace Kovra::Verivi
