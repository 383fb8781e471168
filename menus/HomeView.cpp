/*
 * Runs the home page: it starts online matches, opens the offline modes, answers the back key and
 * raises a delayed refresh after the page is shown. The variant buttons store their game type and
 * then share one path that sets the match mode, shows the room selection and hides the root.
 * OnEnable and Start divide the refresh between them, so the first showing raises it once.
 */
#include "menus/HomeView.h"

#include "core/EventManager.h"
#include "core/IGameManager.h"
#include "engine/input/Input.h"
#include "engine/routine/Waits.h"
#include "menus/popups/ButtonSound.h"
#include "menus/ViewEntry.h"
#include "menus/anim/PopUpAnimation.h"

namespace Kovra::Verivi {

void HomeView::Awake() {
    // The first view to wake keeps the slot; OnDestroy clears it only if this view holds it.
    if (!Instance) Instance = Engine::Ref<HomeView>(this);
}

void HomeView::OnDestroy() {
    if (Instance.get() == this) Instance = {};
}

void HomeView::OnEnable() {
    isEnable = true;
    // The first enable is skipped because Start raises that refresh; later enables raise their
    // own.
    if (!isNewInstance && started_) StartCoroutine(RaiseHomePanelUpdateLater());
    isNewInstance = false;
}

void HomeView::Start() {
    started_ = true;
    StartCoroutine(RaiseHomePanelUpdateLater());
}

void HomeView::OnDisable() { isEnable = false; }

Engine::Routine HomeView::RaiseHomePanelUpdateLater() {
    co_await Engine::WaitForSeconds{kRefreshDelay};
    EventManager::RaiseOnHomePanelUpdate();
}

void HomeView::OnPlayBlackAndWhiteVeriviGame() { OnPlay(VeriviGame::BLACK_AND_WHITE); }
void HomeView::OnPlayDiscPool() { OnPlay(VeriviGame::DISC_POOL); }
void HomeView::OnPlayFreeStyle() { OnPlay(VeriviGame::FREE_STYLE); }
void HomeView::OnPlayCricket() { OnPlay(VeriviGame::CRICKET); }
void HomeView::OnPlayCricketStyle() { OnPlay(VeriviGame::CRICKET_STYLE); }

void HomeView::OnPlay(VeriviGame veriviGame) {
    // The type is set before OnPlay, so it is in place when the room selection opens.
    if (IGameManager* game = IGameManager::Instance.get()) game->SetOnlineGameType(veriviGame);
    OnPlay();
}

void HomeView::OnPlay() {
    PlayButtonSound();
    if (IGameManager* game = IGameManager::Instance.get()) game->matchMode = MatchMode::NORMAL;
    ViewEntry::Show(roomSelection);
    if (MainView* root = mainView.get()) root->HideView();
}

void HomeView::OnModeButtonClick() {
    PlayButtonSound();
    if (IGameManager* game = IGameManager::Instance.get()) game->matchMode = MatchMode::NORMAL;
    ViewEntry::Show(offlineModes);
}

void HomeView::Update() {
    if (Engine::Input::BackPressed()) OnBackKey();
}

void HomeView::OnBackKey() {
    // An open animated popup takes the key itself.
    if (PopUpAnimation::isPanelOn || !isEnable) return;
    MainView* root = mainView.get();
    // From another tab the back key first returns to the home page; only a press on the home page
    // reaches the quit popup.
    if (root != nullptr && root->bottomBar && root->bottomBar->ActiveTabIndex() != kHomePage) {
        root->RedirectTo(kHomePage);
        return;
    }
    BaseView* quit = quitView.get();
    if (quit == nullptr) return;
    // The same key closes the quit popup when it is already open.
    if (quit->isActiveAndEnabled()) {
        quit->HideView();
    } else {
        quit->ShowView();
    }
}

}  // namespace Kovra::Verivi
