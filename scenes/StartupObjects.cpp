#include "scenes/StartupObjects.h"

#include <memory>
#include <utility>

#include "board/player/AimAssistManager.h"
#include "board/views/RobotTutorialView.h"
#include "core/DDOL.h"
#include "core/DataManager.h"
#include "core/ExperienceConfig.h"
#include "core/RevaroPlayerData.h"
#include "core/RoomData.h"
#include "core/RoomManager.h"
#include "core/SoundManager.h"
#include "core/account/FacebookManager.h"
#include "core/account/GameEntryView.h"
#include "core/account/LocalizationManager.h"
#include "core/account/PlayFabManager.h"
#include "core/account/ScreenParts.h"
#include "core/assets/AssetManager.h"
#include "core/assets/CommonUIManager.h"
#include "core/net/ConnectionChecker.h"
#include "core/net/FirebaseRemoteConfigManager.h"
#include "core/net/WebScrapper.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragRelay.h"
#include "engine/ui/RectTransform.h"
#include "flow/ForceUpdateManager.h"
#include "flow/RecordNeighbours.h"
#include "flow/UIManager.h"
#include "flow/UserHandler.h"
#include "inventory/CosmeticsManager.h"
#include "inventory/EquipmentItemInfoPopup.h"
#include "inventory/InventoryManager.h"
#include "inventory/chests/ChestSystemPrefab.h"
#include "inventory/ui/EquipmentScreen.h"
#include "inventory/ui/EquipmentView.h"
#include "menus/popups/ForceUpdateView.h"
#include "menus/LoadingPercentage.h"
#include "menus/popups/NoInternetConnectionView.h"
#include "menus/NoMoreAdsView.h"
#include "menus/OfflineView.h"
#include "menus/lobby/GemToCoinPopup.h"
#include "menus/lobby/LobbyPrefabs.h"
#include "menus/lobby/RoomArt.h"
#include "menus/RateUsView.h"
#include "menus/TopbarView.h"
#include "menus/popups/TermsAndConditionPopup.h"
#include "menus/popups/PopupManager.h"
#include "scenes/HomeScreen.h"
#include "progression/ProgressionConfigReceiver.h"
#include "scenes/PersistentObjects.h"
#include "services/AdMostManager.h"
#include "services/WelcomeOfferConfigReceiver.h"
#include "tutorial/OnboardingView.h"

namespace Scenes {

namespace {

using namespace Kovra::Verivi;

// A root kept for the whole run; a later copy (the next load of the menu scene) removes itself.
Engine::GameObject* KeptRoot(const char* name) {
    auto* root = Engine::GameObject::Create(name);
    root->AddComponent<DDOL>();
    return root;
}

template <class T>
Engine::Ref<Engine::GameObject> Under(T* view, Engine::Transform* parent) {
    view->transform()->SetParent(parent, false);
    return Engine::Ref<Engine::GameObject>(view->gameObject());
}

void CreateRecords() {
    auto* root = KeptRoot("DataManager");
    root->AddComponent<RecordNeighbours>();
    auto* data = root->AddComponent<DataManager>();
    if (auto table = ExperienceConfig::LoadFromAssets()) data->xpData = *table;
    if (auto record = RevaroPlayerData::LoadDefaultFromAssets()) data->defaultRevaroPlayerData = *record;
    // A player who never bought an aim assist pays the first price the aim assist is authored with.
    data->aimAssistBaseCost = AimAssistDataModel::Authored().baseAimAssistCost;
    auto* rooms = root->AddComponent<RoomManager>();
    if (auto table = RoomData::LoadFromAssets()) rooms->roomData = std::make_shared<RoomData>(*table);
    root->AddComponent<Kovra::AdMostManager>();
    root->AddComponent<CosmeticsManager>();
    ChestSystem::ChestSystemPrefab::Create(root, rooms->roomData ? static_cast<int>(rooms->roomData->rooms.size()) : 0);
    root->AddComponent<Orlek::Verivi::InventorySystem::InventoryManager>();
}

// The one sound manager of the run: the menus play through it from their first frame, and the
// match scene finds it and keeps it instead of making one that dies with the match.
void CreateSound() {
    // Synthesising the table takes a while; a later load of the menu scene keeps the first one.
    if (SoundManager::Instance) return;
    // The table is set before the manager wakes, as an authored one would be.
    Engine::ConstructionScope scope;
    KeptRoot("SoundManager")->AddComponent<SoundManager>()->soundDatas = SoundLibrary::BuildSoundTable();
}

void CreateServices() {
    auto* root = KeptRoot("Services");
    root->AddComponent<ConnectionChecker>();
    root->AddComponent<FirebaseRemoteConfigManager>()->AddGameSections();
    root->AddComponent<ProgressionConfigReceiver>();
    root->AddComponent<WelcomeOfferConfigReceiver>();
    root->AddComponent<WebScrapper>();
    root->AddComponent<LocalizationManager>();
    root->AddComponent<PlayFabManager>();
    root->AddComponent<FacebookManager>();
    root->AddComponent<UserHandler>();
    root->AddComponent<ForceUpdateManager>();
}

// A busy overlay: the game dimmed under one line of text, taking every press while it shows. The
// overlay under the canvas is what shows and hides; the root stays active, as the kept root wakes
// its direct children.
// A full-screen overlay over every screen, hidden until its view is shown.
template <class View>
View* BusyOverlay(const char* name, const char* text, Engine::Transform* parent, Engine::Text** label = nullptr) {
    auto* root = Engine::GameObject::Create<Engine::RectTransform>(name, parent);
    root->AddComponent<Engine::Canvas>()->sortingOrder = 95;
    auto* overlay = AccountScreens::Cover("Overlay", root->transform());
    AccountScreens::Fill(overlay, AccountScreens::kScrim);
    Engine::Text* shown = AccountScreens::Label("Text", overlay, LocalizationManager::Translate(text), {0, 0});
    if (label != nullptr) *label = shown;
    auto* view = overlay->gameObject()->AddComponent<View>();
    overlay->gameObject()->SetActive(false);
    return view;
}

void CreateSharedViews() {
    auto* root = KeptRoot("CommonUIManager");
    auto* common = root->AddComponent<CommonUIManager>();
    auto* t = root->transform();
    // The loading bar is the scene flow's, made with the objects every scene shares.
    if (LoadingPercentage* bar = LoadingPercentage::Instance.get())
        common->panelLoadingPercentageView = Engine::Ref<Engine::GameObject>(bar->gameObject());
    common->panelNoInternetConnectionView = Under(NoInternetConnectionView::Create(), t);
    common->forceUpdateView = Under(ForceUpdateView::Create(), t);
    common->termsAndConditionPopup = Under(TermsAndConditionPopup::Create(), t);
    common->gameEntryView = Under(GameEntryView::Create(), t);
    common->bufferingView = BusyOverlay<BufferingView>("BufferingView", "Please wait...", t);
    Engine::Text* processText = nullptr;
    ProcessView* process = BusyOverlay<ProcessView>("ProcessView", ProcessView::DEFAULT_MESSAGE, t, &processText);
    process->textMessage = processText;
    common->processView = process;
    Under(PopupManager::Create(), t);
}

void CreateMenuRegistry() {
    // A plain object: each screen under it is a canvas of its own, sized to the screen.
    auto* root = Engine::GameObject::Create("UIManager");
    auto* registry = root->AddComponent<UIManager>();
    auto* t = root->transform();
    // The road into a match: the room selection that the home page's mode buttons (and the return
    // from an online-looking match) open in place of the home root, its gem exchange, and the
    // matchmaking screen its play gate opens.
    registry->panelRoomSelectionView = Under(LobbyPrefabs::CreateRoomSelection(t), t);
    registry->gemToCoinPopup = Under(GemToCoinPopup::Create(), t);
    registry->panelFindingOpponentView = Under(LobbyPrefabs::CreateMatchmakingScreen(t), t);
    registry->panelOfflineView = Under(OfflineView::Create(), t);
    registry->RateUsView = Under(RateUsView::Create(), t);
    registry->noMoreAdsView = Under(NoMoreAdsView::Create(), t);
    auto* guide = Engine::GameObject::Create("RobotTutorialView", t);
    guide->AddComponent<RobotTutorialView>();
    registry->robotTutorialView = Engine::Ref<Engine::GameObject>(guide);
    auto* onboarding = Engine::GameObject::Create("OnboardingView", t);
    // Awake on an active object sets the view's Instance; the disabled component is not shown.
    onboarding->AddComponent<OnboardingView>()->setEnabled(false);
    registry->panelOnboardingView = Engine::Ref<Engine::GameObject>(onboarding);
    CreateHomeScreen(*registry);
    // The menus' sprite registry. Its default avatar is the picture the top bar draws for a player
    // who chose none, so a social picture that fails to load leaves the same face.
    auto* assets = Engine::GameObject::Create("AssetManager")->AddComponent<AssetManager>();
    RoomArt::Install(*assets);
    if (auto* topbar = registry->panelTopbarView->GetComponent<TopbarView>(); topbar != nullptr && !topbar->avatarSprites.empty())
        assets->spriteDefaultAvtaar = topbar->avatarSprites.front();
    for (auto [field, name] : {std::pair{&UIManager::standardEquipmentItemInfoPopup, "StandardEquipmentItemInfoPopup"},
                               std::pair{&UIManager::rareEquipmentItemInfoPopup, "RareEquipmentItemInfoPopup"},
                               std::pair{&UIManager::epicEquipmentItemInfoPopup, "EpicEquipmentItemInfoPopup"}}) {
        auto* popup = Engine::GameObject::Create(name, t);
        popup->AddComponent<EquipmentItemInfoPopup>();
        popup->SetActive(false);
        registry->*field = Engine::Ref<Engine::GameObject>(popup);
    }
    EquipmentView* equipment = Prefabs::CreateEquipmentScreen(
        t, {registry->standardEquipmentItemInfoPopup, registry->rareEquipmentItemInfoPopup, registry->epicEquipmentItemInfoPopup});
    registry->equipmentView = Engine::Ref<Engine::GameObject>(equipment->gameObject());
    // The screen is shown over page 3 of the home screen's row: a swipe that starts on it moves
    // the row.
    equipment->gameObject()->AddComponent<Engine::DragRelay>()->target = registry->scrollSnap;
}

}  // namespace

void CreateStartupObjects() {
    CreateRecords();
    CreateSound();
    CreateServices();
    CreateSharedViews();
    CreateMenuRegistry();
}

void CreateMenuScene() {
    CreatePersistentObjects();
    CreateStartupObjects();
}

}  // namespace Scenes
