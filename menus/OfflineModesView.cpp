/*
 * Builds the offline popup and turns its buttons into match starts. A start first goes through
 * PrepareStart, which hides the popup and marks the match offline, then sets up the chosen mode,
 * and last asks the game manager to begin, so the manager finds the settings in place. OnClose
 * takes the other way out: it clears the offline mark and brings the connection-lost message back.
 */
#include "menus/OfflineModesView.h"

#include <array>

#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "core/RoomManager.h"
#include "core/account/LocalizationManager.h"
#include "inventory/records/StrikerAndPucksManager.h"
#include "menus/art/MenuParts.h"
#include "menus/popups/ButtonSound.h"
#include "menus/popups/PopupFrame.h"
#include "rules/BaseGameMode.h"
#include "rules/OfflineAIGameMode.h"

namespace Kovra::Verivi {

namespace {

constexpr Engine::Color kLocalColor{0.16f, 0.6f, 0.34f, 1.0f};
constexpr Engine::Color kCloseColor{0.85f, 0.27f, 0.3f, 1.0f};
constexpr Engine::Color kSectionColor{0.78f, 0.82f, 0.92f, 1.0f};

struct Difficulty {
    // The name goes to the button as its object name, while the label is translated before it is
    // shown.
    const char* name;
    const char* label;
    Engine::Color color;
};

// In the order of the computer's behaviour profiles: easy 0, medium 1, hard 2.
constexpr std::array<Difficulty, 3> kDifficulties{{
    {"Easy", "Easy", {0.2f, 0.45f, 0.85f, 1.0f}},
    {"Medium", "Medium", {0.9f, 0.62f, 0.15f, 1.0f}},
    {"Hard", "Hard", {0.85f, 0.27f, 0.35f, 1.0f}},
}};

// The room every offline match is played in.
constexpr int kOfflineRoomId = 0;

}  // namespace

OfflineModesView* OfflineModesView::Create() {
    PopupFrame frame = PopupFrame::Make("OfflineModesView", LocalizationManager::Translate("Play Offline"), 60, {900, 980});
    auto* view = frame.root->gameObject()->AddComponent<OfflineModesView>();
    view->popUpAnimation = Engine::Ref<PopUpInOutAnimation>(frame.animation);
    MenuArt art = PopupArt();
    // The handlers hold this reference instead of the bare pointer and test it first, so a tap
    // after the view is gone does nothing.
    const Engine::Ref<OfflineModesView> self(view);
    MenuParts::Label("LocalText", frame.card, LocalizationManager::Translate("Two players on one phone"), {800, 60}, {0, 260}, 36,
                     kSectionColor);
    MenuParts::PillButton(art, "PlayWithFriend", frame.card, LocalizationManager::Translate("Play with Friend"), {620, 120},
                          {0, 160}, kLocalColor)
        ->onClick.Add([self] {
            if (self) self->OnLocalModeClick();
        });
    MenuParts::Label("ComputerText", frame.card, LocalizationManager::Translate("Play with Computer"), {800, 60}, {0, 20}, 36,
                     kSectionColor);
    for (int i = 0; i < static_cast<int>(kDifficulties.size()); ++i) {
        const Difficulty& d = kDifficulties[static_cast<std::size_t>(i)];
        // The x positions come out as -270, 0 and 270, so buttons 250 wide stand 20 apart. The
        // index is captured by value and becomes the difficulty, for example 2 for hard.
        MenuParts::PillButton(art, d.name, frame.card, LocalizationManager::Translate(d.label), {250, 110},
                              {-270.0f + 270.0f * static_cast<float>(i), -80}, d.color)
            ->onClick.Add([self, i] {
                if (self) self->OnPlayWithComputer(i);
            });
    }
    MenuParts::PillButton(art, "Close", frame.card, LocalizationManager::Translate("Close"), {320, 100}, {0, -350}, kCloseColor)
        ->onClick.Add([self] {
            if (self) self->OnClose();
        });
    frame.Finish();
    return view;
}

// The latest popup to wake takes the shared reference, so OnDestroy clears it only if it still
// points to this one.
void OfflineModesView::Awake() { Instance = Engine::Ref<OfflineModesView>(this); }

void OfflineModesView::OnDestroy() {
    if (Instance.get() == this) Instance = {};
}

void OfflineModesView::ShowView() {
    if (PopUpInOutAnimation* animation = popUpAnimation.get()) {
        // With no animation set, the base view shows the popup directly; HideView makes the same
        // choice.
        animation->ShowView(nullptr);
    } else {
        BaseView::ShowView();
    }
}

void OfflineModesView::HideView() {
    // A popup already hidden is left alone, so a repeated call does not start the closing
    // animation again.
    if (!IsShown()) return;
    if (PopUpInOutAnimation* animation = popUpAnimation.get()) {
        animation->HideView(nullptr);
    } else {
        BaseView::HideView();
    }
}

bool OfflineModesView::PrepareStart() {
    IGameManager* manager = IGameManager::Instance.get();
    // Without a manager nothing has changed yet and the popup stays open. The callers use the
    // manager without a test of their own after a true result, so this check must stay ahead of
    // them.
    if (manager == nullptr) return false;
    HideView();
    manager->coinCount = 9;
    manager->isOfflineGame = true;
    return true;
}

void OfflineModesView::SelectFirstRoom() {
    const RoomManager* rooms = RoomManager::Instance.get();
    const RoomModel* room = rooms != nullptr ? rooms->GetRoomModel(kOfflineRoomId) : nullptr;
    DataManager* data = DataManager::Instance.get();
    // If the room or the data manager is missing, the room selected earlier stays in force.
    if (room != nullptr && data != nullptr) data->currentSelectedRoom(*room);
}

void OfflineModesView::SetUpLocalMode(int strikerIndex) {
    // The mode and the striker are set independently: if one of the two is absent, the other is
    // still prepared and the match still starts.
    if (BaseGameMode* mode = localGameMode.get()) {
        mode->attemptType = AttemptType::NEW;
        ++mode->noOfGames;
    }
    if (StrikerAndPucksManager* strikers = StrikerAndPucksManager::Instance.get())
        strikers->strikerIndexForOfflineGame = strikerIndex;
}

void OfflineModesView::OnLocalModeClick() {
    if (!PrepareStart()) return;
    // Item index 0 is the striker of a plain two-player match; TryStriker passes its own index
    // instead.
    SetUpLocalMode(0);
    SelectFirstRoom();
    IGameManager::Instance->StartOfflineGame();
}

void OfflineModesView::TryStriker(int strikerIndex) {
    if (!PrepareStart()) return;
    // SelectFirstRoom is not called here, which is what keeps the room already chosen.
    SetUpLocalMode(strikerIndex);
    IGameManager::Instance->StartOfflineGame();
}

void OfflineModesView::OnPlayWithComputer(int difficultyMode) {
    if (!PrepareStart()) return;
    if (OfflineAIGameMode* mode = computerGameMode.get()) {
        ++mode->noOfGames;
        // The button's index goes straight through as the profile number, so the order of
        // kDifficulties decides how strong the computer plays.
        mode->SetAIBehaviourDifficultyProfileForOfflineComputerAI(difficultyMode);
        mode->attemptType = AttemptType::NEW;
    }
    SelectFirstRoom();
    IGameManager::Instance->StartOfflineAIGame();
}

void OfflineModesView::OnClose() {
    PlayButtonSound(SoundType::S_UI_BUTTON_CLOSE);
    HideView();
    IGameManager* manager = IGameManager::Instance.get();
    // Opened from the offline screen: closing it goes back to the choice between retrying and
    // playing offline.
    if (manager == nullptr || !manager->isOfflineGame) return;
    // Cleared before the callback runs, so whatever it opens already sees the game as not offline.
    // The match starts hide the popup through HideView instead of OnClose and therefore keep the
    // mark.
    manager->isOfflineGame = false;
    if (auto show = showConnectionLost) show();
}

}  // namespace Kovra::Verivi
