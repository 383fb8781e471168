#pragma once

#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/chests/Chest.h"
#include "inventory/chests/ShopChest.h"
#include "inventory/chests/ChestSlot.h"
#include "inventory/chests/ChestTypeWiseData.h"
#include "menus/anim/PopUpInOutAnimation.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

class ChestSlotView;

// What a chest may hold and what can be done with it. For a chest in a home slot it offers, by the
// chest's state and how many chests already unlock, to start unlocking, to unlock in parallel or
// skip time after an advert, or to open at once for gems; for a shop chest only the purchase. It
// never changes a chest itself: every action goes through the slot or the chest's own opening.
class ChestInfoPopUp : public BaseView {
public:
    static constexpr int kSkipShownFrom = 5400;

    Engine::Ref<PopUpInOutAnimation> popUpInOut;
    Engine::Ref<Engine::UI::Image> headingChestImage;
    Engine::Ref<Engine::Text> chestNameText;
    Engine::Ref<Engine::Text> roomNameText;
    Engine::Ref<Engine::Text> coinsText;
    Engine::Ref<Engine::Text> gemsText;
    Engine::Ref<Engine::Text> cardsText;
    Engine::Ref<Engine::GameObject> guaranteedCardsGO;
    Engine::Ref<Engine::GameObject> rareCardGO;
    Engine::Ref<Engine::Text> rareCardAmountText;
    Engine::Ref<Engine::GameObject> epicCardGO;
    Engine::Ref<Engine::Text> epicCardAmountText;
    Engine::Ref<Engine::GameObject> unlockingTakesTimerGO;
    Engine::Ref<Engine::Text> unlockingTakesTimerText;
    Engine::Ref<Engine::GameObject> startUnlockingButton;
    Engine::Ref<Engine::Text> startUnlockingTimeText;
    Engine::Ref<Engine::GameObject> openNowGemsButton;
    Engine::Ref<Engine::Text> openNowGemsText;
    Engine::Ref<Engine::GameObject> openNowWithAdButton;
    Engine::Ref<Engine::GameObject> skipTimeButton;
    Engine::Ref<Engine::GameObject> unlockInParallelButton;
    Engine::Ref<Engine::Text> unlockInParallelTimeText;
    Engine::Ref<Engine::GameObject> anotherChestUnlocking;

    // Slot mode for the chest in that slot.
    void SetView(ChestSlotView* slotView);
    // Shop mode for a shop chest; the popup keeps its own copy, so buying opens exactly this chest.
    void SetView(const ChestSystem::ShopChest& shopChest);
    void ShowView() override;
    void HideView() override;

    void OnStartUnlockingButtonClicked();
    void OnUnlockInParallelButtonClicked();
    void OnSkipTimeButtonClicked();
    // The advert button shown in the last 90 minutes: its advert takes off the time one skip does,
    // which unlocks the chest.
    void OnOpenWithAdButtonClicked();
    void OnUnlockWithGemsButtonClicked();
    void OnCloseButtonClicked();

    // Whole seconds the slot's chest still needs.
    int GetRemainingTime() const;
    int GetGems(int timeRemaining) const;
    bool IsShopMode() const { return shopChest_ != nullptr; }

private:
    void ResetPopUp();
    void SetChestHeading();
    void SetResources();
    void SetButtons();
    void SetPopupAsPerShopChest();
    // Shows the one time button that fits the time left and hides the other.
    void SetSkipTimeButon(int timeRemaining);
    void OnClaimShopChest(int requiredGems);
    void StartUnlockCo();
    void StopUnlockCo();
    Engine::Routine UnlockRoutine();
    ChestSystem::ChestSlot* Slot() const;
    const ChestSystem::Chest* Shown() const;
    void RefreshSlotMode();
    void SkipAfterAdvert(const std::string& location);

    Engine::Ref<ChestSlotView> slotView_;
    std::unique_ptr<ChestSystem::Chest> shopChest_;
    ChestSystem::ChestTypeWiseData chestTypeWiseData_;
    Engine::RoutineHandle unlockRoutine_;
};

}  // namespace Kovra::Verivi
