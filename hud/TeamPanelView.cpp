/*
 * Turns the match events of one side into names, rings, fades, counts, sounds and centre messages.
 * Init or ReInit binds the team through Bind and sets the starting numbers; the score, queen and
 * goal code reads that team and leaves early without one. SetTurnStart chooses currentPlayer, the
 * slot that SetTimer and SetTurnEndModified then work on. New scores run as coroutines that count
 * from shownCount_ or shownPoints_, the numbers last shown. Centre messages are queued at
 * GamePlayPopupHandler, and the popup itself is looked up only when a message is due.
 */
#include "hud/TeamPanelView.h"

#include <memory>
#include <string>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PopupGameplayMassage.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "core/SoundManager.h"
#include "core/assets/AssetManager.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "hud/chat/ChatData.h"
#include "inventory/CosmeticsManager.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"

namespace Kovra::Verivi {

namespace {

constexpr float kQueueMessageSeconds = 2.0f;
// Seconds between showing the cover message and starting its effect on the popup.
constexpr float kCoverEffectDelay = 0.3f;

void Play(SoundType type) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(type);
}

// Asks the manager for the sound first, so one it cannot find is never passed to StopSound.
void Stop(SoundType type) {
    if (SoundManager::Instance && SoundManager::Instance->Find(type) != nullptr) SoundManager::Instance->StopSound(type);
}

// Walks from the UI manager through the gameplay view to the popup and gives null when a link is
// missing. The delayed routines call it after their wait, so they hold no pointer to the popup
// across it.
PopupGameplayMassage* CentrePopup() {
    GameplayUIManager* ui = GameplayUIManager::Instance.get();
    GameplayView* screen = ui != nullptr ? ui->gameplayView.get() : nullptr;
    return screen != nullptr ? screen->objPopupBox.get() : nullptr;
}

// The entry of a picture list at `index`; entry 0 for an index the list lacks, which a value from
// the other phone or a snapshot may be.
Engine::SpritePtr Entry(const AssetManager::SpriteList& list, int index) {
    // An empty list has no entry 0 to fall back on, so the picture becomes null.
    if (list.empty()) return nullptr;
    const bool held = index >= 0 && static_cast<std::size_t>(index) < list.size();
    return list[held ? static_cast<std::size_t>(index) : 0];
}

// Gives 0 without a game manager, so ShowCount has to test the total before it divides by it.
int CoinCount() { return IGameManager::Instance ? IGameManager::Instance->coinCount : 0; }

}  // namespace

// Starts a match from nothing: queen hidden, number at 0, glow dimmed, goal announced. Bind runs
// even for a null team, so the base class is told and the queen's latch is cleared; the rest is
// skipped because it reads the team.
void TeamPanelView::Init(PlayerTeam* playerTeam) {
    Bind(playerTeam);
    if (playerTeam == nullptr) return;
    ShowKingPocketedView(0.0f);
    SetMessage();
    SetCoinType(playerTeam->coinIndex);
    SetText(0);
    if (glowImage) glowImage->alpha = DIM_GLOW;
}

// Puts the panel back into a match under way: the team's score is shown at once instead of being
// counted up, and no goal is announced.
void TeamPanelView::ReInit(PlayerTeam* playerTeam) {
    Bind(playerTeam);
    if (playerTeam == nullptr) return;
    // The bool picks the overload that queues no messages; its value is ignored, so true would do
    // the same.
    SetKingData(false);
    SetCoinType(playerTeam->coinIndex);
    SetText(playerTeam->score);
    if (glowImage) glowImage->alpha = DIM_GLOW;
}

void TeamPanelView::Bind(PlayerTeam* playerTeam) {
    PlayerTeamView::Init(playerTeam);
    // A rematch binds the same panel again: the queen's cover of the last match is not this one's.
    isKingCoverDone = false;
    if (playerTeam == nullptr) return;
    const BaseVeriviGame* game = BaseVeriviGame::Running();
    // The first entry for the running game has its objects turned on and ends the search. Without
    // a running game no entry matches.
    for (const ModeTeamViewInfo& info : modeTeamViewInfos) {
        if (game == nullptr || info.veriviGame != game->veriviGame) continue;
        for (const Engine::Ref<Engine::GameObject>& object : info.objectsForGame) {
            if (object) object->SetActive(true);
        }
        break;
    }
    // Players, names and profiles come from three separate lists of the team, so each is tested
    // against its own length before slot i reads it.
    for (std::size_t i = 0; i < players.size(); ++i) {
        PlayerItemView& slot = players[i];
        BasePlayer* player = i < playerTeam->players.size() ? playerTeam->players[i] : nullptr;
        if (player != nullptr) slot.playerId = player->GetPlayerID();
        // A side named for fewer players than the panel has places leaves the rest unnamed.
        const std::string name = i < playerTeam->playerUserNames.size() ? playerTeam->playerUserNames[i] : std::string();
        if (slot.textPlayerNameSide) slot.textPlayerNameSide->text = name;
        if (slot.textPlayerNameBottom) slot.textPlayerNameBottom->text = name;
        // Binding empties the ring; SetTurnStart fills it to 1 for the player whose turn begins.
        if (slot.imageTimerFill && slot.imageTimerFill->turnIndicatorImage) slot.imageTimerFill->turnIndicatorImage->setFillAmount(0.0f);
        // The names and the ring are already set here, so a slot without a profile skips just its
        // picture and frame.
        if (i >= playerTeam->playerProfiles.size()) continue;
        const PlayerProfile& profile = playerTeam->playerProfiles[i];
        // A missing picture or an unknown frame keeps the panel's own default.
        if (slot.imageProfilePic && profile.profileSprite)
            slot.imageProfilePic->sprite = std::const_pointer_cast<Engine::Sprite>(profile.profileSprite);
        if (slot.imageFrame && CosmeticsManager::Instance) {
            if (Engine::SpritePtr frame = CosmeticsManager::Instance->GetFrameSprite(profile.frameId)) slot.imageFrame->sprite = frame;
        }
    }
}

void TeamPanelView::SetTurnStart(int index) {
    Logger::Log("index : " + std::to_string(index));
    PlayerTeamView::SetTurnStart(index);
    // Must come before SetTimer, which fills the ring of currentPlayer; the other way round, the
    // previous player's ring would be filled.
    currentPlayer = index;
    SetTimer(1.0f);
    if (index >= 0 && static_cast<std::size_t>(index) < players.size() && players[static_cast<std::size_t>(index)].imageTimerFill)
        players[static_cast<std::size_t>(index)].imageTimerFill->ShowView();
    if (glowImage) glowImage->alpha = 1.0f;
    // Arms the clock warning again, so that it can be raised once in this turn.
    isPopupShown = false;
}

// teamIndex is used as a slot of this panel's players. An index outside the list skips the pulse,
// while the fade, the glow and the border colour still run.
void TeamPanelView::ShowTurnChangeAnimation(int teamIndex) {
    FadeProfile(0.5f, 1.0f);
    if (playerProfileGlow) playerProfileGlow->Animate();
    if (teamIndex >= 0 && static_cast<std::size_t>(teamIndex) < players.size()) {
        if (AnimateScaleWithCurve* pulse = players[static_cast<std::size_t>(teamIndex)].playerProfileScaleAnimation.get()) pulse->Animate();
    }
    if (playerTimerBorder) playerTimerBorder->color = playerBorderActiveColor;
}

// Shows the remaining share of the turn, 1 for full and 0 for empty, on the current player's ring
// and its glow, and raises the clock warning when the fill enters the warning window.
void TeamPanelView::SetTimer(float val) {
    PlayerTeamView::SetTimer(val);
    if (currentPlayer < 0 || static_cast<std::size_t>(currentPlayer) >= players.size()) return;
    TurnIndicator* ring = players[static_cast<std::size_t>(currentPlayer)].imageTimerFill.get();
    if (ring == nullptr) return;
    if (ring->turnIndicatorImage) ring->turnIndicatorImage->setFillAmount(val);
    if (ring->fillGlow) ring->fillGlow->Fill(val);
    // The window is tested against the fill the image reports; val stands in when the ring has no
    // image.
    const float fill = ring->turnIndicatorImage ? ring->turnIndicatorImage->fillAmount() : val;
    // A fill of 0.22 raises the warning, while exactly 0.25 or 0.2 does not. SetTimer may be
    // called many times inside the window, so isPopupShown holds back repeats until the next
    // SetTurnStart.
    if (isPopupShown || !(fill > WARN_ABOVE && fill < WARN_BELOW) || !SpeaksForThisPhone()) return;
    isPopupShown = true;
    Play(SoundType::S_GP_CLOCK_TICK);
    QueueCentreMessage("Clock is Ticking !", false);
    HideCentreMessageSoon();
}

void TeamPanelView::SetTurnEnd() { Stop(SoundType::S_GP_CLOCK_TICK); }

// The counterpart of ShowTurnChangeAnimation: the profile fades from full to half and the border
// takes its inactive colour.
void TeamPanelView::SetBorderAsDeactive() {
    FadeProfile(1.0f, 0.5f);
    if (playerTimerBorder) playerTimerBorder->color = playerBorderDeactiveColor;
}

// Relies on currentPlayer still being the slot SetTurnStart chose. HideView only starts the ring's
// drain, which the ring's own Update carries through the following frames.
void TeamPanelView::SetTurnEndModified() {
    PlayerTeamView::SetTurnEndModified();
    if (currentPlayer >= 0 && static_cast<std::size_t>(currentPlayer) < players.size() && players[static_cast<std::size_t>(currentPlayer)].imageTimerFill)
        players[static_cast<std::size_t>(currentPlayer)].imageTimerFill->HideView();
    if (glowImage) glowImage->alpha = DIM_GLOW;
}

void TeamPanelView::UpdateScore() {
    // The queen's state is refreshed before the checks below, so it is brought up to date on a
    // hidden panel as well. The count runs as a coroutine and needs an active panel.
    SetKingData();
    BaseVeriviGame* game = BaseVeriviGame::Running();
    if (!isActiveAndEnabled() || game == nullptr || team == nullptr) return;
    StartCoroutine(CountTo(game->GetCoinCount(team)));
}

void TeamPanelView::UpdatePoints(int score, int totalScore) {
    // A hidden panel cannot count; it shows the numbers it would have ended on.
    if (!isActiveAndEnabled()) {
        ShowPoints(score, totalScore);
        return;
    }
    StartCoroutine(PointsTo(score, totalScore));
}

void TeamPanelView::SetKingData() { KingData(true); }

void TeamPanelView::SetKingData(bool isJoining) {
    (void)isJoining;
    KingData(false);
}

// Reads the side's first player and the team's flag: covering shows the queen at half opacity, not
// covered hides it, covered shows it in full. withMessages governs the centre messages alone; the
// cover's sound and music start either way.
void TeamPanelView::KingData(bool withMessages) {
    // Once the cover has been shown, later calls stop here, so its sound, music and message come
    // once until Bind clears the latch.
    if (isKingCoverDone || team == nullptr) return;
    BasePlayer* first = team->players.empty() ? nullptr : team->players.front();
    // Covering is tested before the team's flag, so a player still covering gets the half-seen
    // queen whatever the flag says.
    if (first != nullptr && first->isCoveringQueen) {
        ShowKingPocketedView(0.5f);
        if (withMessages) QueueCentreMessage("Pot one more Puck to Cover the Red", false);
    } else if (!team->isKingCoverDoneByTeam) {
        ShowKingPocketedView(0.0f);
    } else {
        Play(SoundType::S_GP_QUEEN_COVER);
        if (SoundManager::Instance) SoundManager::Instance->PlayMusic(SoundType::M_GAMEPLAY_TENSION);
        ShowKingPocketedView(1.0f);
        isKingCoverDone = true;
        if (withMessages) QueueCentreMessage("Red Covered Successfully!", true);
    }
}

void TeamPanelView::ShowKingPocketedView(float alpha) {
    if (!cgKingHolder) return;
    // An alpha of 0 switches the whole object off and leaves the group's own alpha as it was; the
    // next positive value sets it again.
    cgKingHolder->gameObject()->SetActive(alpha > 0.0f);
    if (alpha > 0.0f) cgKingHolder->alpha = alpha;
}

void TeamPanelView::SetActivePocketKingFirstFeedback(bool isActive) {
    PlayerTeamView::SetActivePocketKingFirstFeedback(isActive);
    const BaseGameMode* mode = BaseGameMode::Running();
    const BasePlayer* current = mode != nullptr ? mode->currentPlayer.get() : nullptr;
    Coin* queen = Verivi::Instance ? Verivi::Instance->coinKing.get() : nullptr;
    Engine::ParticleSystem* highlight = queen != nullptr ? queen->highlightParticleSystem.get() : nullptr;
    // The hint needs a current player who is not already covering the queen, and a panel that
    // speaks for this phone. If one of these fails, the call falls through and turns the highlight
    // off, even with isActive true.
    if (isActive && current != nullptr && !current->isCoveringQueen && SpeaksForThisPhone()) {
        if (highlight != nullptr) highlight->gameObject()->SetActive(true);
        QueueCentreMessage("First pocket the Queen !", false);
        HideCentreMessageSoon();
        return;
    }
    if (highlight != nullptr) highlight->gameObject()->SetActive(false);
}

void TeamPanelView::ShowMessage(int index, int playerIndex) {
    const ChatData* chat = ChatData::Current();
    const Message* message = chat != nullptr ? chat->FindMessage(index) : nullptr;
    if (message == nullptr || playerIndex < 0 || playerIndex >= static_cast<int>(players.size())) return;
    if (PlayerMessageView* bubble = players[playerIndex].chatView.get()) bubble->ShowMessage(CHAT_BUBBLE_SECONDS, message->msg);
}

void TeamPanelView::ShowEmoji(int index, int playerIndex) {
    const ChatData* chat = ChatData::Current();
    const EmoteData* emote = chat != nullptr ? chat->FindEmoji(index) : nullptr;
    if (emote == nullptr || playerIndex < 0 || playerIndex >= static_cast<int>(players.size())) return;
    if (PlayerEmojiView* bubble = players[playerIndex].emojiView.get()) bubble->ShowEmoji(CHAT_BUBBLE_SECONDS, emote->emotePrefab);
}

void TeamPanelView::SetCoinType(int puckIndex) {
    const AssetManager* assets = AssetManager::Instance.get();
    if (imageCoinType && assets != nullptr) imageCoinType->sprite = Entry(assets->puckSprites, puckIndex);
    // Both badges go off first, so a change of role cannot leave the two lit together. Index 0
    // then lights bowling and a different index lights batting.
    if (bowling) bowling->SetActive(false);
    if (batting) batting->SetActive(false);
    if (puckIndex != 0) {
        if (batting) batting->SetActive(true);
    } else if (bowling) {
        bowling->SetActive(true);
    }
    const BaseVeriviGame* game = BaseVeriviGame::Running();
    // In this mode the second picture follows the team's coinType instead of puckIndex: B takes
    // entry 0, another type entry 1.
    if (game != nullptr && game->veriviGame == VeriviGame::CRICKET_STYLE && imageCoinTypeCricketStyle && assets != nullptr && team != nullptr)
        imageCoinTypeCricketStyle->sprite = Entry(assets->puckSprites, team->coinType == CoinType::B ? 0 : 1);
}

// Picks the display by the running game: a pocketed count, or points with the target beside them.
// Cricket writes neither here, and without a running game the labels stay as they are.
void TeamPanelView::SetText(int score) {
    const BaseVeriviGame* game = BaseVeriviGame::Running();
    if (game == nullptr) return;
    switch (game->veriviGame) {
        case VeriviGame::BLACK_AND_WHITE:
        case VeriviGame::DISC_POOL: ShowCount(score); break;
        case VeriviGame::FREE_STYLE:
        case VeriviGame::CRICKET_STYLE:
            ShowPoints(score, game->totalPoints);
            if (targetText) targetText->text = std::to_string(game->totalPoints);
            break;
        case VeriviGame::CRICKET: break;
    }
}

void TeamPanelView::SetMessage() {
    const BaseVeriviGame* game = BaseVeriviGame::Running();
    // Drops a goal still waiting from an earlier call, so the early returns below cannot leave an
    // old text for OnEnable to show.
    pendingGoal_.reset();
    if (!coinMessageObject || game == nullptr || team == nullptr) return;
    std::string text;
    switch (game->veriviGame) {
        case VeriviGame::BLACK_AND_WHITE:
        case VeriviGame::DISC_POOL: text = "Pocket All To Win"; break;
        case VeriviGame::FREE_STYLE:
        case VeriviGame::CRICKET_STYLE: text = "Score " + std::to_string(game->totalPoints) + " to win."; break;
        case VeriviGame::CRICKET: {
            const BaseGameMode* mode = BaseGameMode::Running();
            // The second innings announces no goal.
            if (mode != nullptr && mode->inningsType == InningsType::SECOND) return;
            text = team->teamType == TeamType::BOWLING ? "Take all the wickets!" : "Score RUNs as much as possible!";
            break;
        }
    }
    // Sides are bound before the match screen is shown; the goal then waits for the screen.
    if (!gameObject()->activeInHierarchy()) {
        pendingGoal_ = text;
        return;
    }
    coinMessageObject->ShowView(GOAL_MESSAGE_WAIT, text);
}

void TeamPanelView::OnEnable() {
    if (!pendingGoal_ || !coinMessageObject) return;
    // The text is copied before the reset, which destroys the string held in pendingGoal_.
    // Clearing it makes the goal appear once, not on every later enable.
    const std::string text = *pendingGoal_;
    pendingGoal_.reset();
    coinMessageObject->ShowView(GOAL_MESSAGE_WAIT, text);
}

// Hiding the panel during the clock warning would otherwise leave the tick sounding.
void TeamPanelView::OnDisable() { Stop(SoundType::S_GP_CLOCK_TICK); }

bool TeamPanelView::SpeaksForThisPhone() const {
    const BaseGameMode* mode = BaseGameMode::Running();
    if (mode == nullptr) return false;
    // Offline, every panel speaks. Otherwise the local team's view must be this very object.
    return mode->gameMode == GameMode::OFFLINE || (mode->myTeam != nullptr && mode->myTeam->view == this);
}

void TeamPanelView::QueueCentreMessage(const char* message, bool withCoverEffect) {
    if (!GamePlayPopupHandler::Instance) return;
    // The callback owns a Ref to the panel and a copy of the text, so it does not depend on the
    // message pointer staying valid after this call.
    const Engine::Ref<TeamPanelView> self(this);
    const std::string text(message);
    GamePlayPopupHandler::Instance->Show(
        PopUpType::In_Game_Small,
        [self, text, withCoverEffect] {
            if (PopupGameplayMassage* popup = CentrePopup()) popup->ShowView(text);
            // The message is shown even if the panel has gone or been hidden by then; the effect
            // needs an active panel to run its coroutine.
            if (withCoverEffect && self && self->isActiveAndEnabled()) self->StartCoroutine(self->CoverEffectLater());
        },
        kQueueMessageSeconds, false);
}

void TeamPanelView::FadeProfile(float from, float to) {
    // A fade still running is stopped first, as two of them would write different alphas to the
    // same group in each frame.
    if (canvasGroupAlphaAnimation.IsRunning()) StopCoroutine(canvasGroupAlphaAnimation);
    if (!playerProfileCanvasGroup) return;
    // A hidden panel takes the end value at once, since it cannot run the fade.
    if (!isActiveAndEnabled()) {
        playerProfileCanvasGroup->alpha = to;
        return;
    }
    canvasGroupAlphaAnimation = StartCoroutine(Fade(from, to));
}

void TeamPanelView::ShowCount(int value) {
    // Keeps the number on show, from which the next CountTo starts.
    shownCount_ = value;
    if (textPoints) textPoints->text = std::to_string(value);
    const int total = CoinCount();
    // With 3 of 9 coins the bar fills to a third. A total of 0 gives an empty bar instead of a
    // division by zero.
    if (pointsFillImage) pointsFillImage->Fill(total != 0 ? static_cast<float>(value) / static_cast<float>(total) : 0.0f);
}

void TeamPanelView::ShowPoints(int value, int total) {
    shownPoints_ = value;
    if (textScorePoints) textScorePoints->text = std::to_string(value);
    // With a target of 25 and 10 points, 15 are still needed.
    if (runsNeeded) runsNeeded->text = std::to_string(total - value);
}

Engine::Routine TeamPanelView::Fade(float from, float to) {
    float p = 0.0f;
    while (p < 1.0f) {
        p += Engine::Time::deltaTime() / FADE_SECONDS;
        // The clamp keeps a long frame from overshooting: from 1 to 0.5, p of 0.5 gives 0.75, and
        // p of 1.3 counts as 1 and gives 0.5.
        if (playerProfileCanvasGroup) playerProfileCanvasGroup->alpha = from + Engine::Mathf::Clamp01(p) * (to - from);
        co_await Engine::NextFrame{};
    }
    if (playerProfileCanvasGroup) playerProfileCanvasGroup->alpha = to;
}

Engine::Routine TeamPanelView::CountTo(int target) {
    const int start = shownCount_;
    float p = 0.0f;
    while (p < 1.0f) {
        p += Engine::Time::deltaTime() / COUNT_SECONDS;
        // The cast drops the fraction: from 2 to 5, halfway is 3.5 and shows 3. Each step goes
        // through ShowCount, so the bar moves with the number.
        ShowCount(static_cast<int>(static_cast<float>(start) + static_cast<float>(target - start) * Engine::Mathf::Clamp01(p)));
        co_await Engine::NextFrame{};
    }
    ShowCount(target);
    // Silent when the number did not change, as after an UpdateScore that only altered the queen's
    // state.
    if (start != target) Play(SoundType::S_GP_SCORE);
}

Engine::Routine TeamPanelView::PointsTo(int target, int total) {
    const int start = shownPoints_;
    // The old points stay on show during this wait; the count itself then takes COUNT_SECONDS.
    co_await Engine::WaitForSeconds{POINTS_WAIT};
    float p = 0.0f;
    while (p < 1.0f) {
        p += Engine::Time::deltaTime() / COUNT_SECONDS;
        ShowPoints(static_cast<int>(static_cast<float>(start) + static_cast<float>(target - start) * Engine::Mathf::Clamp01(p)), total);
        co_await Engine::NextFrame{};
    }
    ShowPoints(target, total);
    if (start != target) Play(SoundType::S_GP_SCORE);
}

void TeamPanelView::HideCentreMessageSoon() {
    // A coroutine needs an active object, so a hidden panel schedules no hiding.
    if (gameObject()->activeInHierarchy()) StartCoroutine(HideCentreMessageLater());
}

Engine::Routine TeamPanelView::HideCentreMessageLater() {
    co_await Engine::WaitForSeconds{MESSAGE_HIDE_SECONDS};
    if (PopupGameplayMassage* popup = CentrePopup()) {
        // The cover effect is switched off before the popup hides, so it is not still on when the
        // next message opens the same popup.
        popup->KingCoverEffect(false);
        popup->HideView();
    }
}

Engine::Routine TeamPanelView::CoverEffectLater() {
    co_await Engine::WaitForSeconds{kCoverEffectDelay};
    if (PopupGameplayMassage* popup = CentrePopup()) popup->KingCoverEffect(true);
}

}  // namespace Kovra::Verivi
