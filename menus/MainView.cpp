/*
 * Shows and hides the home root and reacts to home refreshes while it is enabled. A refresh starts
 * a delayed popup attempt and, if the root is active, passes a pending tab request on to the
 * bottom bar. That request is static, so it can be made before the root is on screen; ShowView
 * also picks it up.
 */
#include "menus/MainView.h"

#include "board/views/RobotTutorialView.h"
#include "core/EventManager.h"
#include "engine/routine/Waits.h"
#include "menus/popups/PopupManager.h"
#include "tutorial/OnboardingView.h"

namespace Kovra::Verivi {

void MainView::Awake() {
    // The first view to wake keeps the shared reference; the binding is made for each view and
    // lasts until its OnDestroy.
    if (!Instance) Instance = Engine::Ref<MainView>(this);
    binding_.emplace(IHomeRoot::Instance, *this);
}

void MainView::OnDestroy() {
    binding_.reset();
    if (Instance.get() == this) Instance = {};
}

void MainView::OnEnable() { EventManager::onHomePanelUpdate.Add(this, &MainView::OnHomePanelUpdate); }

void MainView::OnDisable() { EventManager::onHomePanelUpdate.Remove(this, &MainView::OnHomePanelUpdate); }

void MainView::ShowView() {
    gameObject()->SetActive(true);
    if (BaseView* top = topbarView.get()) top->ShowView();
    if (BaseView* home = homeView.get()) home->ShowView();
    CheckForPanelPrompt();
}

void MainView::HideView() {
    gameObject()->SetActive(false);
    if (BaseView* home = homeView.get()) home->HideView();
}

void MainView::SetPanelPrompt(int page) {
    isPanelToPrompt = true;
    panelToPrompt = page;
}

void MainView::CheckForPanelPrompt() {
    if (!isPanelToPrompt) return;
    // The request is used up here, so a second check does not show the same dot again.
    isPanelToPrompt = false;
    if (BottomBar* bar = bottomBar.get()) bar->ShowPromptImage(panelToPrompt);
}

void MainView::RedirectTo(int page) {
    if (BottomBar* bar = bottomBar.get()) bar->RedirectTo(page);
}

void MainView::OnHomePanelUpdate() {
    // A routine of this view: hiding the home root before it runs drops the wait with it.
    StartCoroutine(ShowPopupsLater());
    if (gameObject()->activeInHierarchy()) CheckForPanelPrompt();
}

Engine::Routine MainView::ShowPopupsLater() {
    co_await Engine::WaitForSeconds{kPopupsDelay};
    ShowPopups();
}

void MainView::ShowPopups() {
    const RobotTutorialView* guide = RobotTutorialView::Instance.get();
    const OnboardingView* onboarding = OnboardingView::Instance.get();
    // Tested after the wait, so a guide opened during the half second still holds the popups back.
    if ((guide != nullptr && guide->IsShown()) || (onboarding != nullptr && onboarding->IsShown())) return;
    if (PopupManager* popups = PopupManager::Instance.get()) popups->ShowPopups();
}

}  // namespace Kovra::Verivi
