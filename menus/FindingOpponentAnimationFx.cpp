/*
 * Runs the screen that searches for an opponent and reveals the one found. ShowView writes the
 * player's side and activates the panel, and OnEnable then hooks the match-found event. A match
 * comes by one of two paths: that event starts RevealRealOpponent, while a failed room request
 * starts FakeAIGame with a computer opponent. Both go through MatchFound, OpponentFound and
 * ShowOpponent in that order, and the computer path then starts the match itself. The coin
 * count-down started on the way changes only the text on screen.
 */
#include "menus/FindingOpponentAnimationFx.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/IGameManager.h"
#include "core/SoundManager.h"
#include "core/assets/AssetManager.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "inventory/CosmeticsManager.h"
#include "menus/MainView.h"
#include "menus/lobby/RoomSelection.h"
#include "menus/popups/ButtonSound.h"
#include "online/NetworkManager.h"
#include "online/PunNetwork.h"
#include "rules/BaseGameMode.h"
#include "rules/OfflineAIGameMode.h"

namespace Kovra::Verivi {

namespace {

// Seconds of game time before the coins start to count down, and the count's length.
constexpr float kCoinCountDelay = 1.0f;
constexpr float kCoinCountSeconds = 2.0f;

// Empty both without a game manager and when no room is selected; callers then show 0 coins.
std::optional<RoomModel> Room() {
    const IGameManager* game = IGameManager::Instance.get();
    return game != nullptr ? game->CurrentSelectedRoom() : std::nullopt;
}

PunNetwork* Network() {
    NetworkManager* network = NetworkManager::Instance.get();
    return network != nullptr ? network->punNetwork.get() : nullptr;
}

void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* target = text.get()) target->text = value;
}

void Show(const Engine::Ref<Engine::Text>& text, bool on) {
    if (Engine::Text* target = text.get()) target->gameObject()->SetActive(on);
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool on) {
    if (Engine::GameObject* target = object.get()) target->SetActive(on);
}

Engine::SpritePtr AvatarPicture(AvatarId id) {
    const CosmeticsManager* cosmetics = CosmeticsManager::Instance.get();
    Engine::SpritePtr picture = cosmetics != nullptr ? cosmetics->GetAvatarSprite(id) : nullptr;
    const AssetManager* assets = AssetManager::Instance.get();
    // The catalogue's picture comes first, then the default face; without an asset manager there
    // is nothing to fall back on and the result may be null.
    return picture != nullptr || assets == nullptr ? picture : assets->spriteDefaultAvtaar;
}

// An id the catalogue does not know (a peer's) shows the first frame.
Engine::SpritePtr FramePicture(FrameId id) {
    const CosmeticsManager* cosmetics = CosmeticsManager::Instance.get();
    if (cosmetics == nullptr) return nullptr;
    Engine::SpritePtr frame = cosmetics->GetFrameSprite(id);
    return frame != nullptr ? frame : cosmetics->GetFrameSprite(FrameId::Frame0);
}

// A name from another phone, cut to the limit on a whole character.
std::string ShownName(const std::string& name) {
    // size() counts bytes while the limit counts characters. A name with no more bytes than the
    // limit cannot have more characters, so it needs no cutting.
    if (name.size() <= FindingOpponentAnimationFx::NAME_LIMIT) return name;
    std::size_t chars = 0, at = 0;
    while (at < name.size() && chars < FindingOpponentAnimationFx::NAME_LIMIT) {
        const auto lead = static_cast<unsigned char>(name[at]);
        // The first byte of a UTF-8 character tells its length: 0x41 takes one byte, 0xC3 two,
        // 0xE2 three and 0xF0 four. Stepping by whole characters keeps the cut from landing inside
        // one.
        at += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        ++chars;
    }
    // A name that ends in an incomplete character can carry the position past the end, hence the
    // min.
    return name.substr(0, std::min(at, name.size()));
}

}  // namespace

void FindingOpponentAnimationFx::Awake() { Instance = Engine::Ref<FindingOpponentAnimationFx>(this); }

void FindingOpponentAnimationFx::OnDestroy() {
    // Only the registered object clears the reference, so destroying an older copy does not unset
    // a newer one.
    if (Instance.get() == this) Instance = {};
}

void FindingOpponentAnimationFx::OnEnable() {
    // The wake with the scene is no opening.
    if (!opening_) return;
    // Used up at once, so each opening has to set the flag anew.
    opening_ = false;
    if (const DataManager* records = DataManager::Instance.get()) {
        Write(textCoins, std::to_string(records->revaroPlayerData.coins));
        Write(textGems, std::to_string(records->revaroPlayerData.gems));
    }
    EventManager::onMatchFound.Add(this, &FindingOpponentAnimationFx::OnMatchFoundEvent);
    if (IGameManager* game = IGameManager::Instance.get()) game->gameState = GameState::MATCHMAKING;
    // Ties this object to IMatchmakingScreen::Instance until OnDisable resets the binding.
    screenBinding_.emplace(IMatchmakingScreen::Instance, *this);
}

void FindingOpponentAnimationFx::OnDisable() {
    EventManager::onMatchFound.Remove(this, &FindingOpponentAnimationFx::OnMatchFoundEvent);
    Show(roomNamePanel, false);
    Show(creatingRoomIndicator, false);
    // ShowEstimatedTime does nothing while this handle is running, so a countdown left over would
    // block the next search's.
    if (estimatedTimeCo.IsRunning()) StopCoroutine(estimatedTimeCo);
    estimatedTimeCo = {};
    Show(estimatedTimeText, false);
    screenBinding_.reset();
}

void FindingOpponentAnimationFx::Update() {
    // The back key follows the button's state, so it stops working as soon as a reveal has
    // switched the button off.
    if (Engine::Input::BackPressed() && buttonBack && buttonBack->interactable) OnBack();
}

void FindingOpponentAnimationFx::WritePlayer() {
    const DataManager* records = DataManager::Instance.get();
    if (records == nullptr) return;
    if (Engine::UI::Image* picture = imagePlayerImage.get()) picture->sprite = AvatarPicture(records->playerData.avatarId);
    if (Engine::UI::Image* frame = imagePlayerFrame.get()) frame->sprite = FramePicture(records->playerData.frameId);
    Write(textPlayerName, records->playerData.playerName);
    Write(textPlayerLevel, std::to_string(records->revaroPlayerData.xpLevel));
    const std::optional<RoomModel> room = Room();
    Write(textPlayerBetAmount, std::to_string(room ? room->entryCoins : 0));
    const AssetManager* assets = AssetManager::Instance.get();
    const IGameManager* game = IGameManager::Instance.get();
    const std::optional<VeriviGame> variant = game != nullptr ? game->CurrentVeriviGame() : std::nullopt;
    // An empty variant equals neither value, so with no current game the room gets a city picture.
    const bool cricket = variant == VeriviGame::CRICKET || variant == VeriviGame::CRICKET_STYLE;
    if (Engine::UI::Image* image = imageRoom.get(); image != nullptr && assets != nullptr)
        image->sprite = assets->GetSpriteFromList(cricket ? assets->stadiumIcons : assets->cityIcons);
}

void FindingOpponentAnimationFx::WriteStakes() {
    const std::optional<RoomModel> room = Room();
    if (MatchmakingOneVsOneAnimation* stakes = matchmakingAnimation.get()) {
        stakes->totalBetCoins = room ? room->winCoins : 0;
        stakes->playerBetCoins = room ? room->entryCoins : 0;
    }
    // The opponent's fields stay hidden during the search; OpponentFound shows them again.
    ShowOpponentFields(false);
}

void FindingOpponentAnimationFx::ShowOpponentFields(bool on) {
    Show(textOpponentName, on);
    // These two are switched through their parent objects, so whatever shares the parent goes with
    // them. The name is switched on its own object.
    for (const auto* field : {&textOpponentBetAmount, &textOpponentLevel}) {
        if (Engine::Text* text = field->get()) {
            if (Engine::Transform* holder = text->transform()->parent()) holder->gameObject()->SetActive(on);
        }
    }
}

void FindingOpponentAnimationFx::ShowView() {
    if (MainView* home = MainView::Instance.get(); home != nullptr && home->topbarView) home->topbarView->HideView();
    WritePlayer();
    // Must be set before the panel is activated, as OnEnable returns early without it and the
    // match-found event would not be hooked.
    opening_ = true;
    BaseView::ShowView();
    if (BaseGameMode* mode = onlineGameMode.get()) mode->attemptType = AttemptType::NEW;
    NetworkManager::SetNetwork();
    if (Engine::CanvasGroup* pot = potCanvasGroup.get()) pot->alpha = 0.0f;
    // The last reveal left the button off, so each search has to turn it on again.
    if (Engine::Button* back = buttonBack.get()) back->interactable = true;
    PunNetwork* network = Network();
    // When a room has already been entered, no other is asked for and the intro is not started
    // here; only the stakes are written.
    const bool inRoom = network != nullptr && !network->GetCurrentRoomName().empty();
    if (!inRoom) {
        const IGameManager* game = IGameManager::Instance.get();
        if (game != nullptr && game->matchMode != MatchMode::NORMAL) {
            // Modes other than NORMAL create a room for friends and have no computer opponent to
            // fall back on here. The indicator stays until SetRoomName replaces it with the room's
            // name, or the screen is disabled.
            if (network != nullptr) network->CreateGameForPlayWithFriend({});
            Show(creatingRoomIndicator, true);
        } else if (network != nullptr) {
            // The answer may arrive after this object is destroyed, so the callback holds a Ref
            // and tests it instead of capturing the bare pointer.
            const Engine::Ref<FindingOpponentAnimationFx> self(this);
            network->CreateOrJoinGame([self](bool entered) {
                // Entering a room needs no action here, because the real opponent is announced
                // through onMatchFound.
                if (!entered && self) self->StartFakeAIGame();
            });
        } else {
            // No room layer in this run: the search fails at once, as a lost connection does.
            StartFakeAIGame();
        }
        if (MatchmakingOneVsOneAnimation* intro = matchmakingAnimation.get()) intro->StartMatchmakingAnimation();
    }
    WriteStakes();
}

// Opens the screen without asking for a room. The bool only selects this overload; its value is
// not read.
void FindingOpponentAnimationFx::ShowView(bool) {
    if (MainView* home = MainView::Instance.get(); home != nullptr && home->topbarView) home->topbarView->HideView();
    WritePlayer();
    opening_ = true;
    BaseView::ShowView();
    if (MatchmakingOneVsOneAnimation* intro = matchmakingAnimation.get()) intro->StartMatchmakingAnimation();
    WriteStakes();
}

void FindingOpponentAnimationFx::HideView() { BaseView::HideView(); }

void FindingOpponentAnimationFx::OnBack() {
    PlayButtonSound();
    // The room layer hears of the exit before the game state is reset and the screens change.
    if (PunNetwork* network = Network()) network->OnBackWhileFinding();
    if (IGameManager* game = IGameManager::Instance.get()) game->gameState = GameState::NONE;
    if (RoomSelection* rooms = RoomSelection::Instance.get()) rooms->ShowView();
    HideView();
}

void FindingOpponentAnimationFx::SetRoomName(const std::string& roomName) {
    Show(creatingRoomIndicator, false);
    Write(roomNameText, roomName);
    Show(roomNamePanel, true);
}

void FindingOpponentAnimationFx::ShowEstimatedTime(int seconds) {
    // A repeated call leaves a running countdown alone and does not restart it. An inactive screen
    // starts none.
    if (estimatedTimeCo.IsRunning() || !isActiveAndEnabled()) return;
    estimatedTimeCo = StartCoroutine(EstimatedTime(seconds));
}

Engine::Routine FindingOpponentAnimationFx::EstimatedTime(int seconds) {
    Show(estimatedTimeText, true);
    // A value of 3 shows 3, 2 and 1, a second apart. The last text then stays until MatchFound or
    // OnDisable hides it.
    while (seconds > 0) {
        Write(estimatedTimeText, "Estimated Wait " + std::to_string(seconds) + "s");
        co_await Engine::WaitForSeconds{1.0f};
        --seconds;
    }
}

void FindingOpponentAnimationFx::OnMatchFoundEvent() {
    // A second event during a reveal is ignored; otherwise MatchFound would run twice and start
    // the coin count over.
    if (reveal_.IsRunning()) return;
    reveal_ = StartCoroutine(RevealRealOpponent());
}

Engine::Routine FindingOpponentAnimationFx::RevealRealOpponent() {
    // Switched off before the first wait, so the player cannot leave while the opponent's data is
    // still on its way.
    if (Engine::Button* back = buttonBack.get()) back->interactable = false;
    // Looked up afresh each time and not kept, because the opponent's data or the manager may be
    // gone after a wait.
    const auto opponent = [] {
        const NetworkManager* network = NetworkManager::Instance.get();
        return network != nullptr ? network->GetOpponentPlayerData() : nullptr;
    };
    // The picture may never come (an avatar id this phone has no picture for): after a while the
    // default face is shown, since the back button is already gone.
    const float since = Engine::Time::time();
    while (true) {
        const NetworkPlayerData* found = opponent();
        if (found != nullptr && found->playerProfile.profileSprite != nullptr) break;
        // This limit also covers an opponent whose data never arrives at all, not just a missing
        // picture.
        if (Engine::Time::time() - since >= OPPONENT_PICTURE_WAIT_SECONDS) break;
        co_await Engine::NextFrame{};
    }
    const NetworkPlayerData* found = opponent();
    // If the opponent has gone by now, the reveal goes on with a default profile and does not stop
    // halfway with the back button off.
    data = found != nullptr ? found->playerProfile : PlayerProfile{};
    MatchFound();
    OpponentFound();
    Engine::SpritePtr picture = std::const_pointer_cast<Engine::Sprite>(data.profileSprite);
    if (picture == nullptr) {
        if (const AssetManager* assets = AssetManager::Instance.get()) picture = assets->spriteDefaultAvtaar;
    }
    ShowOpponent(picture, data.frameId, data.playerName, data.revaroPlayerData.xpLevel);
    if (PunNetwork* network = Network()) network->tempRoomName = network->GetCurrentRoomName();
}

void FindingOpponentAnimationFx::MatchFound() {
    if (estimatedTimeCo.IsRunning()) StopCoroutine(estimatedTimeCo);
    estimatedTimeCo = {};
    Show(estimatedTimeText, false);
    if (PunNetwork* network = Network()) network->OnMatchFound();
    Show(roomNamePanel, false);
    const DataManager* records = DataManager::Instance.get();
    const int coins = records != nullptr ? records->revaroPlayerData.coins : 0;
    const std::optional<RoomModel> room = Room();
    // Two counts running together would write to the same text in turn.
    if (coins_.IsRunning()) StopCoroutine(coins_);
    // With 500 coins and an entry of 100 the text runs from 500 down to 400. The coins in the
    // player's record are not changed here.
    coins_ = StartCoroutine(CoinCountDown(coins, coins - (room ? room->entryCoins : 0)));
    if (MatchmakingOneVsOneAnimation* stakes = matchmakingAnimation.get()) stakes->OnOpponentFound();
}

void FindingOpponentAnimationFx::OpponentFound() {
    if (MatchMakingAnimation* faces = scrollAnimation.get()) faces->StopMMCo();
    if (Engine::Button* back = buttonBack.get()) back->interactable = false;
    ShowOpponentFields(true);
    if (SoundManager* sounds = SoundManager::Instance.get()) {
        // The searching sound is stopped before the found sound plays, so the two do not overlap.
        sounds->StopSound(SoundType::S_UI_OPPONENT_FINDING);
        sounds->PlaySound(SoundType::S_UI_OPPONENT_FOUND);
    }
}

void FindingOpponentAnimationFx::ShowOpponent(const Engine::SpritePtr& picture, FrameId frame, const std::string& name, int level) {
    if (Engine::UI::Image* image = imageOpponentImage.get()) image->sprite = picture;
    if (Engine::UI::Image* image = imageOpponentFrame.get()) image->sprite = FramePicture(frame);
    if (Engine::Text* text = textOpponentName.get()) {
        // The name may come from another phone; with rich text off, any markup in it shows as
        // plain characters and cannot change the look of the screen.
        text->richText = false;
        text->text = ShownName(name);
    }
    Write(textOpponentLevel, std::to_string(level));
    const std::optional<RoomModel> room = Room();
    // The opponent's bet is not read from their data: both sides pay the same room's entry price.
    Write(textOpponentBetAmount, std::to_string(room ? room->entryCoins : 0));
}

Engine::Routine FindingOpponentAnimationFx::CoinCountDown(int from, int to) {
    co_await Engine::WaitForSeconds{kCoinCountDelay};
    float p = 0.0f;
    while (true) {
        // Progress follows frame time, so the length does not depend on the frame rate. One second
        // into a count from 500 to 400, p is 0.5 and the text shows 450.
        p += Engine::Time::deltaTime() / kCoinCountSeconds;
        // The last frame usually carries p past 1; without the limit the text would run below the
        // target.
        const float k = std::min(1.0f, std::max(0.0f, p));
        const float shown = static_cast<float>(from) + static_cast<float>(to - from) * k;
        // Halves go to the even number.
        Write(textCoins, std::to_string(static_cast<long>(std::nearbyint(shown))));
        // Tested after the text is written, so the final amount is shown before the routine ends.
        if (p >= 1.0f) break;
        co_await Engine::NextFrame{};
    }
}

void FindingOpponentAnimationFx::StartFakeAIGame() {
    // The first call wins until StopAIGameCoroutine clears the flag, so a second failure cannot
    // start another match beside it.
    if (fakeAiGameBegun_) return;
    if (OfflineAIGameMode* mode = computerGameMode.get()) mode->SetForFakeOnlineMode();
    // An inactive screen starts nothing and leaves the flag unset, so a later call can still begin
    // the game.
    if (!isActiveAndEnabled()) return;
    fakeAiGameBegun_ = true;
    fakeAiGameRoutine = StartCoroutine(FakeAIGame());
}

Engine::Routine FindingOpponentAnimationFx::FakeAIGame() {
    MatchFound();
    IGameManager* game = IGameManager::Instance.get();
    if (game != nullptr) {
        // Done before the computer mode is asked for a profile and well before the match is
        // started at the end of this routine.
        if (const std::optional<VeriviGame> variant = game->CurrentVeriviGame()) game->MakeComputerMatchCurrent(*variant);
    }
    // The computer mode invents the opponent it then seats, and the screen reveals that one.
    std::string name = "Player";
    Engine::SpritePtr picture;
    FrameId frame = FrameId::Frame0;
    int level = 1;
    if (OfflineAIGameMode* mode = computerGameMode.get()) {
        mode->OnFetchFakeOnlinePlayerData(1);
        // An empty list keeps the defaults above: the name "Player", the first frame and level 1.
        if (!mode->onlineBotPlayerProfiles.empty()) {
            const PlayerProfile& opponent = mode->onlineBotPlayerProfiles.front();
            name = opponent.playerName;
            // Shown as it is; the image never changes the picture it shows.
            picture = std::const_pointer_cast<Engine::Sprite>(opponent.profileSprite);
            frame = opponent.frameId;
            // A profile with a level of 0 or less is shown as level 1.
            level = std::max(1, opponent.revaroPlayerData.xpLevel);
        }
    }
    OpponentFound();
    if (picture == nullptr) {
        if (const AssetManager* assets = AssetManager::Instance.get()) picture = assets->spriteDefaultAvtaar;
    }
    ShowOpponent(picture, frame, name, level);
    // Leaves the revealed opponent on screen for a while before the match starts.
    // StopAIGameCoroutine can still call the match off during this wait.
    co_await Engine::WaitForSeconds{COMPUTER_MATCH_DELAY_SECONDS};
    // The manager is fetched again, as the pointer taken before the wait may no longer be valid.
    if (IGameManager* later = IGameManager::Instance.get()) later->StartOfflineAIGame(true);
}

// Clearing the flag lets StartFakeAIGame begin again. The coin count has its own handle and is not
// stopped here.
void FindingOpponentAnimationFx::StopAIGameCoroutine() {
    if (fakeAiGameRoutine.IsRunning()) StopCoroutine(fakeAiGameRoutine);
    fakeAiGameRoutine = {};
    fakeAiGameBegun_ = false;
}

void FindingOpponentAnimationFx::StartScrollingAnimation() {
    if (MatchMakingAnimation* faces = scrollAnimation.get()) faces->StartMMCo();
}

void FindingOpponentAnimationFx::StartMatchMakingSound() { PlayButtonSound(SoundType::S_UI_VS); }

void FindingOpponentAnimationFx::StartOpponentFindingSound() { PlayButtonSound(SoundType::S_UI_OPPONENT_FINDING); }

}  // namespace Kovra::Verivi
