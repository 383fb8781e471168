/*
 * Runs the turns of a person's player and holds the profile helpers that BasePlayer declares for
 * players building their own striker. A turn start may launch the aiming guide, then runs the
 * shared turn shell and announces aim assist; a turn end undoes these and hands over to the
 * variant. In online matches touch input first raises the player's four events and the striker
 * listens to those, while in other matches the base class does the hooking. The guide listens to
 * two of the same events, so the first drag or slider press dismisses it.
 */
#include "board/player/OfflinePlayer.h"

#include "board/match/IMatchHost.h"
#include "board/match/IMatchMode.h"
#include "board/match/IMatchVariant.h"
#include "board/match/NextTurnData.h"
#include "board/match/PlayerTeam.h"
#include "board/match/ShotInfo.h"
#include "board/player/AimAssistManager.h"
#include "board/player/PlayerSide.h"
#include "board/player/ProfileSetUp.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"
#include "board/table/PlayerCoins.h"
#include "board/views/GameplayUIManager.h"
#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "core/PlayerManager.h"
#include "core/assets/AssetManager.h"
#include "core/assets/CameraManager.h"
#include "engine/object/Instantiate.h"
#include "engine/routine/Waits.h"

namespace Kovra::Verivi {

namespace {

// True for real online matches and for those that only look online, so both take the event route
// and can show the guide.
bool IsOnlineGame() {
    return IGameManager::Instance &&
           (IGameManager::Instance->IsPureOnlineGame() || IGameManager::Instance->IsFakeOnlineGame());
}

StrikerPowerView* SliderView() {
    if (!GameplayUIManager::Instance || !GameplayUIManager::Instance->gameplayView) return nullptr;
    return GameplayUIManager::Instance->gameplayView->strikerPowerView.get();
}

}  // namespace

// Gives null when there is no striker template or the copy carries no Striker, so callers must
// check the result.
Striker* BasePlayer::CreateProfileStriker(int strikerIndex) {
    if (!PlayerManager::Instance || !PlayerManager::Instance->prefabStriker) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(PlayerManager::Instance->prefabStriker.get());
    Striker* striker = copy != nullptr ? copy->GetComponent<Striker>() : nullptr;
    if (striker == nullptr) return nullptr;
    // An index outside the sprite list, such as -1 or the list's size, leaves the template's
    // sprite in place; the effect is still requested with that index.
    if (AssetManager::Instance && striker->mySpriteRenderer && strikerIndex >= 0 &&
        strikerIndex < static_cast<int>(AssetManager::Instance->strikerSpritesList.size()))
        striker->mySpriteRenderer->setSprite(AssetManager::Instance->strikerSpritesList[static_cast<std::size_t>(strikerIndex)]);
    striker->InstantiateMyEffect(strikerIndex);
    return striker;
}

// Returns a copy of the first entry with this id, or a default-built one when the catalogue is
// absent or has no match.
StrikerInfo BasePlayer::FindStrikerInfo(int itemId) {
    if (!StrikerAndPucksManager::Instance) return {};
    for (const StrikerInfo& info : StrikerAndPucksManager::Instance->strikerData.strikerInfos) {
        if (info.itemId == itemId) return info;
    }
    return {};
}

void BasePlayer::ChangeCoinSprites(PlayerTeam* playerTeam, int puckIndex) {
    PlayerTeam* team = playerTeam;
    IMatchVariant* game = IMatchHost::Variant();
    if (game == nullptr || !game->IsPuckSpriteChange() || team == nullptr || team->myCoins == nullptr) return;
    team->myCoins->SetSprites(puckIndex);
}

// Only the team's first profile is read; a null team or an empty list falls back to a default
// profile.
void OfflinePlayer::OnlineInit(PlayerSide* playerSide, int playerIndex, PlayerTeam* playerTeam) {
    const PlayerProfile profile =
        (playerTeam != nullptr && !playerTeam->playerProfiles.empty()) ? playerTeam->playerProfiles[0] : PlayerProfile{};
    SetUpFromProfile(*this, playerSide, playerIndex, playerTeam, profile);
}

// Only stores the stats for the level; they take effect when SetParameters applies them, so this
// has to run first.
void OfflinePlayer::SetCurrentStrikerStats(int strikerLevel) { currentStrikerStats = StatsAtLevel(strikerInfo, strikerLevel); }

void OfflinePlayer::SetParameters() { ApplyStrikerStats(currentStrikerStats); }

void OfflinePlayer::ChangePlayerCoinSprites(int puckIndex) { ChangeCoinSprites(team, puckIndex); }

// The guide check has to precede the base call, which overwrites the isFirstTurn it reads.
void OfflinePlayer::TurnStart(bool firstTurn) {
    CheckForTrajOnboarding();
    CheckForSliderHandleAnim();
    BasePlayer::TurnStart(firstTurn);
    AimAssistManager::RaiseOnAimAssistUpdate();
}

void OfflinePlayer::OnTurnResume(float time) {
    IMatchVariant* game = IMatchHost::Variant();
    // Read before the base resume runs, so the decision below rests on the shot as it stood on
    // entry: a turn already played gets no aim assist update.
    const bool played = game != nullptr && game->CurrentShot().isTurnPlayed;
    BasePlayer::OnTurnResume(time);
    if (!played) AimAssistManager::RaiseOnAimAssistUpdate();
}

// Without a game manager or a variant nothing happens at all. Otherwise the guide and aim assist
// are ended first, and the variant starts the next turn last, after this player's own turn has
// been closed.
void OfflinePlayer::TurnOver() {
    if (!IGameManager::Instance || IMatchHost::Variant() == nullptr) return;
    ResetAnim();
    AimAssistManager::RaiseOnAimAssistConsumed();
    BasePlayer::TurnOver();
    IMatchHost::Variant()->StartNextTurn();
}

void OfflinePlayer::HitStriker(float power) { BasePlayer::HitStriker(power); }

void OfflinePlayer::AnimateCamera() {
    if (CameraManager::Instance && side != nullptr) CameraManager::Instance->AnimateCamera(side->GetRotation());
}

void OfflinePlayer::RegisterStrikerActions() {
    // The route is remembered here so that DeregisterStrikerActions undoes the same one, even if
    // the kind of match reads differently by then.
    routedThroughEvents_ = IsOnlineGame();
    if (!routedThroughEvents_) {
        BasePlayer::RegisterStrikerActions();
        return;
    }
    // The striker's half of the chain. For example, a slider press calls RaiseOnSliderPress, which
    // raises onSliderPress, which calls the striker's CircleOnSliderPress.
    if (striker != nullptr) {
        onDragOver.Add(striker, &Striker::OnDragRelease);
        onDragStart.Add(striker, &Striker::CircleOnDrag);
        onSliderPress.Add(striker, &Striker::CircleOnSliderPress);
        onSliderPressOver.Add(striker, &Striker::OnSliderRelease);
    }
    if (actionHandler && actionHandler->strikerAimAction) {
        actionHandler->strikerAimAction->pointerUpActions.Add(static_cast<BasePlayer*>(this), &BasePlayer::RaiseOnDragOver);
        actionHandler->strikerAimAction->pointerDownActions.Add(static_cast<BasePlayer*>(this), &BasePlayer::RaiseOnDragStart);
    }
    if (StrikerPowerView* view = SliderView(); view != nullptr && view->sliderPower) {
        view->sliderPower->actionsToCallOnDown.Add(static_cast<BasePlayer*>(this), &BasePlayer::RaiseOnSliderPress);
        view->sliderPower->actionsToCallOnUp.Add(static_cast<BasePlayer*>(this), &BasePlayer::RaiseOnSliderPressOver);
    }
}

// Mirrors RegisterStrikerActions pair by pair; a listener added there needs its Remove here, or it
// would stay hooked after the striker is hidden.
void OfflinePlayer::DeregisterStrikerActions() {
    if (!routedThroughEvents_) {
        BasePlayer::DeregisterStrikerActions();
        return;
    }
    if (striker != nullptr) {
        onDragOver.Remove(striker, &Striker::OnDragRelease);
        onDragStart.Remove(striker, &Striker::CircleOnDrag);
        onSliderPress.Remove(striker, &Striker::CircleOnSliderPress);
        onSliderPressOver.Remove(striker, &Striker::OnSliderRelease);
    }
    if (actionHandler && actionHandler->strikerAimAction) {
        actionHandler->strikerAimAction->pointerUpActions.Remove(static_cast<BasePlayer*>(this), &BasePlayer::RaiseOnDragOver);
        actionHandler->strikerAimAction->pointerDownActions.Remove(static_cast<BasePlayer*>(this), &BasePlayer::RaiseOnDragStart);
    }
    if (StrikerPowerView* view = SliderView(); view != nullptr && view->sliderPower) {
        view->sliderPower->actionsToCallOnDown.Remove(static_cast<BasePlayer*>(this), &BasePlayer::RaiseOnSliderPress);
        view->sliderPower->actionsToCallOnUp.Remove(static_cast<BasePlayer*>(this), &BasePlayer::RaiseOnSliderPressOver);
    }
}

void OfflinePlayer::CheckForTrajOnboarding() {
    // Runs before TurnStart stores its argument, so this is still the value from creation until
    // the first TurnOver of the match.
    if (!IsOnlineGame() || !isFirstTurn || !DataManager::Instance) return;
    // A player with exactly GUIDE_MAX_GAMES games still gets the guide; one more game ends it.
    if (DataManager::Instance->revaroPlayerData.totalGames > GUIDE_MAX_GAMES) return;
    // Set before the coroutine starts, because ResetAnim does nothing without it and must also be
    // able to cancel a guide that is still waiting.
    isAnimStart = true;
    if (GameplayUIManager::Instance) {
        // The UI keeps these callbacks and may outlive the player, so they hold a Ref and test it
        // before calling.
        Engine::Ref<OfflinePlayer> self(this);
        auto reset = [self]() {
            if (self) self->ResetAnim();
        };
        GameplayUIManager::Instance->onGamePauseViewOpenOnce = reset;
        if (ChatView* chat = GameplayUIManager::Instance->panelChatView.get()) chat->RegisterOnClickAction(reset);
    }
    trajAnimCoroutine = StartCoroutine(TrajectoryGuide());
    onDragStart.Add(this, &OfflinePlayer::ResetAnim);
    onSliderPress.Add(this, &OfflinePlayer::ResetAnim);
}

Engine::Routine OfflinePlayer::TrajectoryGuide() {
    co_await Engine::WaitForSeconds{GUIDE_DELAY};
    // Looked up only after the delay, since the UI may have gone meanwhile; the striker's position
    // is likewise the one it has now, not at turn start.
    if (!GameplayUIManager::Instance || !GameplayUIManager::Instance->trajAnim) co_return;
    TrajectoryGuideAnimation* guide = GameplayUIManager::Instance->trajAnim.get();
    if (striker != nullptr) guide->transform()->setPosition(striker->transform()->position());
    guide->Play(GUIDE_CLIP);
}

void OfflinePlayer::ResetAnim() {
    if (!isAnimStart) return;
    if (GameplayUIManager::Instance) {
        GameplayUIManager::Instance->onGamePauseViewOpenOnce = nullptr;
        if (ChatView* chat = GameplayUIManager::Instance->panelChatView.get()) chat->DeregisterOnClickAction();
    }
    // Stopping the routine keeps a guide still in its delay from appearing later, and clearing the
    // handle lets a repeated call skip this step.
    if (trajAnimCoroutine) {
        StopCoroutine(trajAnimCoroutine);
        trajAnimCoroutine = {};
    }
    if (GameplayUIManager::Instance) {
        if (GameplayUIManager::Instance->trajAnim) GameplayUIManager::Instance->trajAnim->Stop();
        GameplayUIManager::Instance->OnResetSprite();
    }
    onDragStart.Remove(this, &OfflinePlayer::ResetAnim);
    onSliderPress.Remove(this, &OfflinePlayer::ResetAnim);
}

}  // namespace Kovra::Verivi
