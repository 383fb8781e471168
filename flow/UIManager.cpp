/*
 * Starts the menu scene and shows, hides and picks among the views registered on it. Awake
 * publishes the object through Instance, and Start runs Init, which hands over to UserHandler for
 * the start-up chain. Show and Hide look for a view on the entry first and switch the bare object
 * when there is none. The item popups are picked by rarity and opened with the item's data.
 */
#include "flow/UIManager.h"

#include "core/SoundManager.h"
#include "engine/log/Debug.h"
#include "flow/GameManager.h"
#include "flow/UserHandler.h"
#include "inventory/ChestCardReveal.h"
#include "inventory/EquipmentItemInfoPopup.h"
#include "menus/FindingOpponentAnimationFx.h"

namespace Kovra::Verivi {

void UIManager::Awake() {
    Instance = Engine::Ref<UIManager>(this);
    // The menus log a great deal; only exceptions reach the log's output (captures still see all).
    Engine::Debug::SetFilterLevel(Engine::LogType::Exception);
    // Multi-touch stays off: the engine's input follows one pointer only, so there is no switch
    // to turn.
}

void UIManager::Start() { Init(); }

void UIManager::OnDestroy() {
    // A newer registry may have taken over Instance by now; clearing it regardless would leave the
    // new menu scene without one.
    if (Instance.get() == this) Instance = {};
}

void UIManager::Init() {
    // This must come before Initialize: UserHandler::SetData reads the flag and, if it is set,
    // shows the offline view and loads no records.
    if (GameManager* game = GameManager::Instance.get()) game->isOfflineGame = false;
    if (UserHandler* handler = UserHandler::Instance.get()) handler->Initialize();
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySound(SoundType::M_MAIN_MENU);
}

BaseView* UIManager::ViewOn(const Engine::Ref<Engine::GameObject>& entry) {
    return entry ? entry->GetComponent<BaseView>() : nullptr;
}

void UIManager::Show(const Engine::Ref<Engine::GameObject>& entry) {
    if (!entry) return;
    if (BaseView* view = ViewOn(entry)) {
        view->ShowView();
    } else {
        entry->SetActive(true);
    }
}

void UIManager::Hide(const Engine::Ref<Engine::GameObject>& entry) {
    if (!entry) return;
    if (BaseView* view = ViewOn(entry)) {
        view->HideView();
    } else {
        entry->SetActive(false);
    }
}

void UIManager::ResetAllPanels() {
    // On a disabled registry nothing is touched, the card reveal included.
    if (!isActiveAndEnabled()) return;
    // Only the entries listed here are hidden; others, such as panelHomeView and shopView, stay as
    // they are.
    for (const auto* entry :
         {&panelMainView, &panelFindingOpponentView, &panelRoomSelectionView, &panelTopbarView, &panelOfflineModesView,
          &panelSettingsView, &panelOfflineView, &strikerInfoPopUp, &chestInfoPopUp, &adPassView, &gemPassView,
          &panelQuitView, &panelOnboardingView, &playerProfileView, &standardEquipmentItemInfoPopup,
          &rareEquipmentItemInfoPopup, &epicEquipmentItemInfoPopup, &PlayWithFriendsModeSelectionView}) {
        Hide(*entry);
    }
    ChestSystem::ChestCardReveal::Reset();
}

// Types other than GEMS get adPassView. The result is null when the chosen entry is empty, so
// callers have to test it.
Engine::GameObject* UIManager::GetAdPassView(AdPassType type) const {
    return type == AdPassType::GEMS ? gemPassView.get() : adPassView.get();
}

void UIManager::ShowOpponentFindingPanel() { Show(panelFindingOpponentView); }

void UIManager::StartFakeAIGame() {
    if (!panelFindingOpponentView) return;
    // The panel is not opened here, so ShowOpponentFindingPanel is a separate call.
    if (auto* matchmaking = panelFindingOpponentView->GetComponent<FindingOpponentAnimationFx>()) {
        matchmaking->StartFakeAIGame();
    }
}

namespace {

// The popup entry for a rarity, opened with the item when its popup is built.
template <class Info>
void OpenInfoPopup(const UIManager& registry, const Info& info) {
    const Engine::Ref<Engine::GameObject>& entry = info.rarityType == RarityType::RARE       ? registry.rareEquipmentItemInfoPopup
                                                   : info.rarityType == RarityType::STANDARD ? registry.standardEquipmentItemInfoPopup
                                                                                             : registry.epicEquipmentItemInfoPopup;
    if (!entry) return;
    // Both item types share this template; each needs a rarityType and a ShowView overload on the
    // popup that takes it.
    if (auto* popup = entry->GetComponent<EquipmentItemInfoPopup>()) popup->ShowView(info);
}

}  // namespace

void UIManager::ShowEquipmentItemInfoPopup(const PuckInfo& info) { OpenInfoPopup(*this, info); }

void UIManager::ShowEquipmentItemInfoPopup(const StrikerInfo& info) { OpenInfoPopup(*this, info); }

}  // namespace Kovra::Verivi
