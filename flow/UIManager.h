#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "inventory/records/StrikerAndPucksManager.h"
#include "menus/view/BaseView.h"
#include "progression/AdPassInstanceHandler.h"

namespace Kovra::Verivi {

// The menu scene's registry of views and popups; its start begins a pass of the start-up chain.
// Each entry is the object of a view; an entry whose view is not built (yet) is empty, and the
// operations below skip it.
class UIManager : public Engine::Component {
public:
    static inline Engine::Ref<UIManager> Instance;

    Engine::Ref<Engine::GameObject> panelMainView;
    Engine::Ref<Engine::GameObject> panelHomeView;
    Engine::Ref<Engine::GameObject> panelFindingOpponentView;
    Engine::Ref<Engine::GameObject> panelRoomSelectionView;
    Engine::Ref<Engine::GameObject> panelTopbarView;
    Engine::Ref<Engine::GameObject> panelOfflineModesView;
    Engine::Ref<Engine::GameObject> panelSettingsView;
    Engine::Ref<Engine::GameObject> panelOfflineView;
    Engine::Ref<Engine::GameObject> panelOnboardingView;
    Engine::Ref<Engine::GameObject> chestInfoPopUp;
    Engine::Ref<Engine::GameObject> equipmentView;
    Engine::Ref<Engine::GameObject> panelQuitView;
    Engine::Ref<Engine::GameObject> adPassView;
    Engine::Ref<Engine::GameObject> gemPassView;
    Engine::Ref<Engine::GameObject> strikerInfoPopUp;
    Engine::Ref<Engine::GameObject> playerProfileView;
    Engine::Ref<Engine::GameObject> rewardsClaimView;
    Engine::Ref<Engine::GameObject> shopView;
    Engine::Ref<Engine::GameObject> standardEquipmentItemInfoPopup;
    Engine::Ref<Engine::GameObject> rareEquipmentItemInfoPopup;
    Engine::Ref<Engine::GameObject> epicEquipmentItemInfoPopup;
    Engine::Ref<Engine::GameObject> PlayWithFriendsModeSelectionView;
    Engine::Ref<Engine::GameObject> levelUpView;
    Engine::Ref<Engine::GameObject> adBreakPopup;
    Engine::Ref<Engine::GameObject> gemToCoinPopup;
    Engine::Ref<Engine::GameObject> purchaseSuccessfulView;
    Engine::Ref<Engine::GameObject> welcomeOfferView;
    Engine::Ref<Engine::GameObject> noMoreAdsView;
    Engine::Ref<Engine::GameObject> flagSelectionView;
    Engine::Ref<Engine::GameObject> RateUsView;
    Engine::Ref<Engine::GameObject> HotPlatesView;
    Engine::Ref<Engine::GameObject> HotPlatesUIButton;
    Engine::Ref<Engine::GameObject> cricketFrenzyView;
    Engine::Ref<Engine::GameObject> cricketFrenzyAnnoucementView;
    Engine::Ref<Engine::GameObject> cricketFrenzyInfoView;
    Engine::Ref<Engine::GameObject> jackPotEventView;
    Engine::Ref<Engine::GameObject> veriviPassView;
    Engine::Ref<Engine::GameObject> practiceModesButton;
    Engine::Ref<Engine::GameObject> robotTutorialView;
    Engine::Ref<Engine::GameObject> unclaimedRewardViewSingle;
    Engine::Ref<Engine::GameObject> rewardCollectView;
    Engine::Ref<Engine::GameObject> veriviPassPremiumPurchaseView;
    Engine::Ref<Engine::GameObject> replaceTaskView;
    Engine::Ref<Engine::GameObject> dailyTaskView;
    Engine::Ref<Engine::GameObject> epicRushEventView;
    Engine::Ref<Engine::GameObject> epicRushEventAnnouncementView;
    Engine::Ref<Engine::GameObject> scrollSnap;
    Engine::Ref<Engine::GameObject> resourceUtility;
    Engine::Ref<Engine::GameObject> chestUtility;

    // Clears offline play, starts a pass of the start-up chain and plays the main-menu music.
    void Init();
    // Hides the menu panels and popups that a lost connection or offline play closes.
    void ResetAllPanels();
    Engine::GameObject* GetAdPassView(AdPassType type) const;
    void ShowOpponentFindingPanel();
    // The matchmaking screen starts the online-looking match against the computer.
    void StartFakeAIGame();
    // Opens the info popup of the item's rarity with the item: rare, standard, or epic for any
    // other rarity.
    void ShowEquipmentItemInfoPopup(const PuckInfo& info);
    void ShowEquipmentItemInfoPopup(const StrikerInfo& info);

    // The view component on an entry's object, or null.
    static BaseView* ViewOn(const Engine::Ref<Engine::GameObject>& entry);
    // Shows or hides an entry through its view when it has one, else its object.
    static void Show(const Engine::Ref<Engine::GameObject>& entry);
    static void Hide(const Engine::Ref<Engine::GameObject>& entry);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Kovra::Verivi
