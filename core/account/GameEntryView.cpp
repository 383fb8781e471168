/*
 * Builds the entry panel with its two log-in buttons and decides whether a start needs that panel.
 * ShowView keeps the caller's continuation in onDone and reads the stored login type: guest or
 * social starts the matching manager at once, anything else opens the panel. The button handlers
 * read onDone when their log-in finishes, so ShowView has to run before a press for the caller to
 * be continued.
 */
#include "core/account/GameEntryView.h"

#include <utility>

#include "core/account/AccountLinks.h"
#include "core/account/FacebookManager.h"
#include "core/account/LocalizationManager.h"
#include "core/account/PlayFabManager.h"
#include "core/account/ScreenParts.h"
#include "core/assets/CommonUIManager.h"

namespace Kovra::Verivi {

namespace {

void SetBufferingView(bool shown) {
    if (CommonUIManager::Instance && CommonUIManager::Instance->bufferingView) {
        BufferingView* view = CommonUIManager::Instance->bufferingView.get();
        if (shown) {
            view->ShowView();
        } else {
            view->HideView();
        }
    }
}

}  // namespace

GameEntryView* GameEntryView::Create() {
    auto* root = Engine::GameObject::Create<Engine::RectTransform>("GameEntryView");
    root->AddComponent<Engine::Canvas>()->sortingOrder = 50;
    auto* view = root->AddComponent<GameEntryView>();
    auto* panel = AccountScreens::Node("Panel", root->transform(), {1000, 900});
    view->popUpInOutAnimation = Engine::Ref<Engine::GameObject>(panel->gameObject());
    auto* guest = AccountScreens::TextButton("PlayAsGuest", panel, LocalizationManager::Translate("Play as Guest"),
                                             {0, 100});
    guest->onClick.Add([view] { view->OnPlayAsGuestButtonClicked(); });
    auto* social = AccountScreens::TextButton("LoginWithFacebook", panel,
                                              LocalizationManager::Translate("Login with Facebook"), {0, -100});
    social->onClick.Add([view] { view->OnLoginWithFacebookButtonClicked(); });
    // The panel alone is switched off. The root and its GameEntryView stay active, so ShowView can
    // be called on a hidden view.
    panel->gameObject()->SetActive(false);
    return view;
}

void GameEntryView::Awake() { Instance = Engine::Ref<GameEntryView>(this); }

void GameEntryView::OnDestroy() {
    // A view destroyed after a newer one took over Instance must not clear the newer one's entry.
    if (Instance.get() == this) Instance = {};
}

bool GameEntryView::IsShown() const { return popUpInOutAnimation && popUpInOutAnimation->activeSelf(); }

void GameEntryView::ShowView(std::function<void()> onDoneAction) {
    onDone = std::move(onDoneAction);
    const Login stored = PlayFabManager::StoredLoginType();
    if (stored == Login::FB) {
        if (FacebookManager* fb = FacebookManager::Instance()) fb->Login(onDone);
    } else if (stored == Login::Guest) {
        if (PlayFabManager* pf = PlayFabManager::Instance.get()) pf->LoginWithCustomID(onDone);
    } else if (popUpInOutAnimation) {
        popUpInOutAnimation->SetActive(true);
    }
}

void GameEntryView::HideView() {
    if (popUpInOutAnimation) popUpInOutAnimation->SetActive(false);
}

void GameEntryView::OnPlayAsGuestButtonClicked() {
    if (PlayFabManager* pf = PlayFabManager::Instance.get()) {
        pf->LoginWithCustomID([this] {
            if (AccountLinks::onGuestLogin) AccountLinks::onGuestLogin();
            // The call runs on a copy, because the continuation may assign onDone again through
            // ShowView and would then replace the function that is still running.
            if (auto done = onDone) done();
        });
    }
    // The guest path closes the panel once the request is sent, while the social path closes it in
    // the log-in's completion.
    HideView();
}

void GameEntryView::OnLoginWithFacebookButtonClicked() {
    SetBufferingView(true);
    if (FacebookManager* fb = FacebookManager::Instance()) {
        fb->Login([this] {
            if (AccountLinks::onFacebookLogin) AccountLinks::onFacebookLogin("Game Entry");
            if (auto done = onDone) done();
            SetBufferingView(false);
            HideView();
        });
    }
}

}  // namespace Kovra::Verivi
