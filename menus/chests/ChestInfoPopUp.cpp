/*
 * Fills and drives the chest popup in two modes, for a chest in a home slot or for one from the
 * shop. Each SetView stores its source and clears the other, copies the type's data, resets the
 * widgets and then shows only what applies. Shown gives the heading and contents one chest to read
 * in either mode. An unlocking chest also runs a once-a-second routine that updates the time, the
 * gem price and the advert buttons. Button handlers check the slot's state again before acting and
 * then refresh or close the popup.
 */
#include "menus/chests/ChestInfoPopUp.h"
#include "menus/chests/ChestTexts.h"

#include <algorithm>
#include <charconv>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/RoomManager.h"
#include "core/Utility.h"
#include "core/account/LocalizationManager.h"
#include "engine/routine/Waits.h"
#include "engine/ui/RectTransform.h"
#include "inventory/chests/ChestDataManager.h"
#include "menus/MainView.h"
#include "menus/chests/ChestArt.h"
#include "menus/chests/ChestNotice.h"
#include "menus/chests/ChestSlotView.h"
#include "menus/popups/ButtonSound.h"
#include "menus/popups/PopupFrame.h"
#include "services/AdMostManager.h"
#include "services/AnalyticsManager.h"

namespace Kovra::Verivi {

using ChestSystem::ChestDataManager;
using ChestSystem::ChestState;
using Plugins::Analytics::AdAnalyticsManager;
using Plugins::Analytics::AnalyticsManager;

namespace {

// Like the two helpers below, this skips a widget that is not assigned, so a partly wired popup
// still works.
void SetShown(const Engine::Ref<Engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void Place(Engine::Transform* widget, Engine::Vector2 at) {
    if (widget != nullptr) static_cast<Engine::RectTransform*>(widget)->setAnchoredPosition(at);
}

// The heading's layout of each mode: where the name sits and how large it is.
struct HeadingLayout {
    Engine::Vector2 gemsButton;
    Engine::Vector2 namePosition;
    Engine::Vector2 nameSize;
    int nameFontSize;
};
// The shop layout is for a popup with neither room name nor time buttons: the gems button moves to
// the middle, and the chest name gets a taller box and a larger font.
constexpr HeadingLayout kSlotLayout{{200, 0}, {0, 30}, {830, 55}, 42};
constexpr HeadingLayout kShopLayout{{0, 0}, {0, 10}, {830, 110}, 60};

}  // namespace

// Asked anew on each use and not stored, so a destroyed slot view gives null and not a stale slot.
ChestSystem::ChestSlot* ChestInfoPopUp::Slot() const {
    const ChestSlotView* view = slotView_.get();
    return view != nullptr ? view->Slot() : nullptr;
}

// A shop chest takes precedence over the slot. The pointer belongs to the current mode and must
// not be kept across a SetView.
const ChestSystem::Chest* ChestInfoPopUp::Shown() const {
    if (shopChest_) return shopChest_.get();
    const ChestSystem::ChestSlot* slot = Slot();
    return slot != nullptr ? &slot->chest : nullptr;
}

void ChestInfoPopUp::ShowView() { ShowPopup(popUpInOut.get(), gameObject()); }

// Also ends the countdown, so a closed popup does no further work. slotView_ and shopChest_ are
// left set, and the gem purchase relies on this because it claims the shop chest after hiding.
void ChestInfoPopUp::HideView() {
    if (ChestSlotView* view = slotView_.get()) view->HighlightSlot(false);
    StopUnlockCo();
    HidePopup(popUpInOut.get(), gameObject());
}

void ChestInfoPopUp::SetView(ChestSlotView* slotView) {
    slotView_ = Engine::Ref<ChestSlotView>(slotView);
    // Must be cleared before the refresh, because Shown and IsShopMode both go by whether a shop
    // chest is held.
    shopChest_.reset();
    RefreshSlotMode();
}

// Rebuilds the popup from the slot's present state, both on opening and after an action. An empty
// slot closes it.
void ChestInfoPopUp::RefreshSlotMode() {
    const ChestSystem::ChestSlot* slot = Slot();
    if (slot == nullptr || slot->chest.chestType == ChestSystem::ChestType::NONE) {
        HideView();
        return;
    }
    // Copied first because the name, unlock time and gem price in the steps below are read from
    // it. The reset has to come before those steps too, since they mostly show widgets and leave
    // hiding to it.
    chestTypeWiseData_ = slot->chestTypeWiseData;
    ResetPopUp();
    SetChestHeading();
    SetResources();
    SetButtons();
}

void ChestInfoPopUp::SetView(const ChestSystem::ShopChest& shopChest) {
    slotView_ = {};
    shopChest_ = std::make_unique<ChestSystem::ShopChest>(shopChest);
    const ChestDataManager* manager = ChestDataManager::Instance.get();
    const ChestSystem::ChestTypeWiseData* entry =
        manager != nullptr ? manager->shopChestData.GetChestData(shopChest.chestType) : nullptr;
    // A type with no table entry falls back to default data, so the last chest's name and price do
    // not carry over.
    chestTypeWiseData_ = entry != nullptr ? *entry : ChestSystem::ChestTypeWiseData{};
    ResetPopUp();
    SetChestHeading();
    SetResources();
    SetPopupAsPerShopChest();
}

// Brings the popup back to the slot layout with the optional widgets hidden. It undoes what shop
// mode moved or hid and stops a countdown left from the previous chest.
void ChestInfoPopUp::ResetPopUp() {
    StopUnlockCo();
    for (const auto* go : {&unlockingTakesTimerGO, &startUnlockingButton, &openNowWithAdButton, &skipTimeButton,
                           &unlockInParallelButton, &anotherChestUnlocking, &guaranteedCardsGO, &rareCardGO, &epicCardGO}) {
        SetShown(*go, false);
    }
    // Shown by default because both modes offer the gem purchase.
    SetShown(openNowGemsButton, true);
    if (roomNameText) roomNameText->gameObject()->SetActive(true);
    Place(openNowGemsButton.get() != nullptr ? openNowGemsButton->transform() : nullptr, kSlotLayout.gemsButton);
    if (Engine::Text* name = chestNameText.get()) {
        Place(name->transform(), kSlotLayout.namePosition);
        static_cast<Engine::RectTransform*>(name->transform())->setSizeDelta(kSlotLayout.nameSize);
        name->fontSize = kSlotLayout.nameFontSize;
    }
}

void ChestInfoPopUp::SetChestHeading() {
    const ChestSystem::Chest* chest = Shown();
    if (chest == nullptr) return;
    if (Engine::UI::Image* image = headingChestImage.get()) {
        image->sprite = ChestArt::Current().Whole(chest->chestType, 220);
        // White leaves the sprite's own colours untouched. Without a sprite the image becomes a
        // plain block in the chest type's body colour.
        image->color = image->sprite ? Engine::Color::white() : ChestArt::BodyColor(chest->chestType);
    }
    SetText(chestNameText, LocalizationManager::Translate(chestTypeWiseData_.chestName) + " Bag");
    const RoomManager* rooms = RoomManager::Instance.get();
    const RoomModel* room = rooms != nullptr ? rooms->GetRoomModel(chest->roomId) : nullptr;
    SetText(roomNameText, room != nullptr ? room->roomName : std::string());
}

// The best the chest can give, from its snapshot.
void ChestInfoPopUp::SetResources() {
    const ChestSystem::Chest* chest = Shown();
    if (chest == nullptr) return;
    // Takes the upper bound of the first entry of that kind, so later entries of the same kind are
    // not added. A chest without the kind shows 0.
    const auto firstOf = [&](RewardType kind) {
        const auto it = std::find_if(chest->currencyRewards.begin(), chest->currencyRewards.end(),
                                     [kind](const ChestSystem::CommonRewardData& r) { return r.rewardType == kind; });
        return it != chest->currencyRewards.end() ? it->amount.max : 0;
    };
    SetText(coinsText, std::to_string(firstOf(RewardType::COINS)));
    SetText(gemsText, std::to_string(firstOf(RewardType::GEMS)));
    SetText(cardsText, ChestTexts::Prefixed("x", chest->cardRewards ? chest->cardRewards->cardsAmount.max : 0));
    // With no rarity entries, the guaranteed section stays hidden as ResetPopUp left it.
    if (chest->rareTypeRewards.empty()) return;
    SetShown(guaranteedCardsGO, true);
    // Only the first entry for a rarity counts. RARE and EPIC are the two that have a widget, so
    // another rarity opens the section without a line of its own.
    const auto firstRarity = [&](RarityType rarity) -> const ChestSystem::RareTypeRewardData* {
        for (const auto& r : chest->rareTypeRewards) {
            if (r.rarityType == rarity) return &r;
        }
        return nullptr;
    };
    if (const auto* rare = firstRarity(RarityType::RARE)) {
        SetShown(rareCardGO, true);
        SetText(rareCardAmountText, ChestTexts::Prefixed(LocalizationManager::Translate("Rare") + " x", rare->amount));
    }
    if (const auto* epic = firstRarity(RarityType::EPIC)) {
        SetShown(epicCardGO, true);
        SetText(epicCardAmountText, ChestTexts::Prefixed(LocalizationManager::Translate("Epic") + " x", epic->amount));
    }
}

// Chooses the actions from the slot chest's state. The later part is reached by chests that are
// neither UNLOCKED nor UNLOCKING.
void ChestInfoPopUp::SetButtons() {
    const ChestSystem::ChestSlot* slot = Slot();
    if (slot == nullptr) return;
    const ChestState state = slot->chest.chestState;
    if (state == ChestState::UNLOCKED) {
        // The slot opens such a chest on a tap; the popup has nothing to offer.
        HideView();
        return;
    }
    if (state == ChestState::UNLOCKING) {
        SetShown(unlockingTakesTimerGO, true);
        // The routine fills in the time, price and advert button, so nothing more is set here.
        StartUnlockCo();
        return;
    }
    const ChestDataManager* manager = ChestDataManager::Instance.get();
    // This chest is not unlocking itself, so the count is of other chests. With 0 it can start at
    // once, with 1 it can start beside the other after an advert, and with 2 or more only the
    // notice is shown; the gems button remains in all three cases. A missing manager counts as 0.
    const int unlocking = manager != nullptr ? manager->GetCurrentlyUnlockingChestCount() : 0;
    const std::string fullTime = Utility::GetTimeStringFromSeconds(chestTypeWiseData_.GetUnlockTime(slot->chest.chestId));
    if (unlocking == 0) {
        SetShown(startUnlockingButton, true);
        SetText(startUnlockingTimeText, fullTime);
    } else if (unlocking == 1) {
        SetShown(unlockInParallelButton, true);
        SetText(unlockInParallelTimeText, fullTime);
    } else {
        SetShown(anotherChestUnlocking, true);
    }
    // A stored chest has used up none of its unlock time, so it costs the full price and not one
    // worked out by GetGems.
    SetText(openNowGemsText, std::to_string(chestTypeWiseData_.unlockAmountInGems));
}

// Must run after ResetPopUp, which puts the slot layout back.
void ChestInfoPopUp::SetPopupAsPerShopChest() {
    Place(openNowGemsButton.get() != nullptr ? openNowGemsButton->transform() : nullptr, kShopLayout.gemsButton);
    if (Engine::Text* name = chestNameText.get()) {
        Place(name->transform(), kShopLayout.namePosition);
        static_cast<Engine::RectTransform*>(name->transform())->setSizeDelta(kShopLayout.nameSize);
        name->fontSize = kShopLayout.nameFontSize;
    }
    if (roomNameText) roomNameText->gameObject()->SetActive(false);
    SetText(openNowGemsText, std::to_string(chestTypeWiseData_.unlockAmountInGems));
}

// Without a slot this is 0, which UnlockRoutine takes as finished and closes the popup.
int ChestInfoPopUp::GetRemainingTime() const {
    const ChestSystem::ChestSlot* slot = Slot();
    return slot != nullptr ? slot->GetRemainingTime() : 0;
}

// The price is 0 as long as chestTutorial is 0, so the tutorial chest opens for free. Otherwise it
// is worked out from the full unlock time, the full price and the time left. UnlockRoutine moves
// the tutorial on once a countdown ends.
int ChestInfoPopUp::GetGems(int timeRemaining) const {
    const DataManager* data = DataManager::Instance.get();
    if (data != nullptr && data->tutorialStateData.chestTutorial == 0) return 0;
    const ChestSystem::ChestSlot* slot = Slot();
    const int total = slot != nullptr ? chestTypeWiseData_.GetUnlockTime(slot->chest.chestId) : 0;
    return Utility::GetGemsCountBasedOnTime(total, chestTypeWiseData_.unlockAmountInGems, timeRemaining);
}

void ChestInfoPopUp::SetSkipTimeButon(int timeRemaining) {
    // Exactly one of the two: the time crossing 5400 s while the popup is open swaps them.
    const bool skip = timeRemaining >= kSkipShownFrom;
    SetShown(skipTimeButton, skip);
    SetShown(openNowWithAdButton, !skip);
}

// Stops the old routine first so that two never write to the same labels. The popup must already
// be active in the hierarchy when the view is set, or no countdown starts.
void ChestInfoPopUp::StartUnlockCo() {
    StopUnlockCo();
    if (gameObject()->activeInHierarchy()) unlockRoutine_ = StartCoroutine(UnlockRoutine());
}

void ChestInfoPopUp::StopUnlockCo() { unlockRoutine_.Stop(); }

Engine::Routine ChestInfoPopUp::UnlockRoutine() {
    for (;;) {
        // Read from the slot on each pass and not counted down here, so late ticks do not add up
        // and a skip shows on the next pass.
        const int left = GetRemainingTime();
        if (left <= 0) {
            // The handle is emptied before HideView, which calls StopUnlockCo; otherwise the
            // routine would stop itself while still running and the tutorial step below could be
            // lost.
            unlockRoutine_ = Engine::RoutineHandle();
            HideView();
            DataManager* data = DataManager::Instance.get();
            // The first countdown to end with the popup open moves the tutorial from 0 to 1 and
            // saves it. From then on GetGems asks the normal price.
            if (data != nullptr && data->tutorialStateData.chestTutorial == 0) {
                data->tutorialStateData.chestTutorial = 1;
                data->SaveTutorialsData();
            }
            co_return;
        }
        SetText(unlockingTakesTimerText, Utility::GetTimeStringFromSeconds(left));
        SetText(openNowGemsText, std::to_string(GetGems(left)));
        SetSkipTimeButon(left);
        // Real time, so the display keeps ticking while game time is slowed or paused.
        co_await Engine::WaitForSecondsRealtime{1.0f};
    }
}

void ChestInfoPopUp::OnStartUnlockingButtonClicked() {
    PlayButtonSound();
    ChestSystem::ChestSlot* slot = Slot();
    // The chest may have changed since the button was drawn, so only one that is still STORED is
    // started. The refresh then switches the popup to the countdown.
    if (slot == nullptr || slot->chest.chestState != ChestState::STORED) return;
    slot->StartUnlockingChest();
    RefreshSlotMode();
}

void ChestInfoPopUp::OnUnlockInParallelButtonClicked() {
    PlayButtonSound();
    AdMostManager* ads = AdMostManager::Instance.get();
    if (ads == nullptr) return;
    // The advert's result may come long after this call, so the callback holds a Ref and gives up
    // if the popup is gone.
    const Engine::Ref<ChestInfoPopUp> self(this);
    ads->ShowRewardedVideo([self](bool watched) {
        ChestInfoPopUp* popup = self.get();
        if (!watched || popup == nullptr) return;
        // The slot is looked up after the advert, so the action applies to the one the popup is
        // bound to at that moment. In shop mode there is none and nothing happens.
        ChestSystem::ChestSlot* slot = popup->Slot();
        if (slot == nullptr || slot->chest.chestState != ChestState::STORED) return;
        AdAnalyticsManager::OnAdWatched("Parallel_Open");
        slot->StartUnlockingChest();
        popup->RefreshSlotMode();
    });
}

// Serves both advert buttons of an unlocking chest. They do the same single skip, and location
// only tells them apart in the analytics.
void ChestInfoPopUp::SkipAfterAdvert(const std::string& location) {
    PlayButtonSound();
    AdMostManager* ads = AdMostManager::Instance.get();
    if (ads == nullptr) return;
    const Engine::Ref<ChestInfoPopUp> self(this);
    ads->ShowRewardedVideo([self, location](bool watched) {
        ChestInfoPopUp* popup = self.get();
        if (!watched || popup == nullptr) return;
        ChestSystem::ChestSlot* slot = popup->Slot();
        if (slot == nullptr || slot->chest.chestState != ChestState::UNLOCKING) return;
        AdAnalyticsManager::OnAdWatched(location);
        slot->SkipTime();
        // If time is left, the countdown restarts with the shorter time; if the chest is now
        // UNLOCKED, SetButtons closes the popup.
        popup->RefreshSlotMode();
    });
}

void ChestInfoPopUp::OnSkipTimeButtonClicked() { SkipAfterAdvert("SkipTime"); }

void ChestInfoPopUp::OnOpenWithAdButtonClicked() { SkipAfterAdvert("OpenWithAd"); }

void ChestInfoPopUp::OnUnlockWithGemsButtonClicked() {
    PlayButtonSound();
    // The price the button shows is the price paid.
    const std::string shown = openNowGemsText ? openNowGemsText->text : std::string();
    int price = 0;
    // The label must begin with bare digits: "12" gives 12, but a prefix as in "x12", or an empty
    // text, leaves the price at 0.
    std::from_chars(shown.data(), shown.data() + shown.size(), price);
    ChestSystem::ChestSlot* slot = Slot();
    const bool shop = IsShopMode();
    // The popup closes before the claim is tried, so with too few gems the player is left with the
    // notice alone.
    HideView();
    if (shop) {
        AnalyticsManager::LogEvent_Resource_Used(RewardType::GEMS, static_cast<float>(price), "Shop",
                                                 chestTypeWiseData_.chestName + "_Chest");
        OnClaimShopChest(price);
        return;
    }
    if (slot == nullptr) return;
    AnalyticsManager::LogEvent_Resource_Used(RewardType::GEMS, static_cast<float>(price), "Chest", "Open");
    if (!slot->OnClaimWithGems(price)) ChestNotice::NotEnoughGems();
}

// Having exactly the price is enough. The gems are taken before the chest opens, as a reward of
// negative amount: a price of 50 is added as -50.
void ChestInfoPopUp::OnClaimShopChest(int requiredGems) {
    DataManager* data = DataManager::Instance.get();
    if (data == nullptr || !shopChest_) return;
    if (data->revaroPlayerData.gems < requiredGems) {
        ChestNotice::NotEnoughGems();
        return;
    }
    data->AddReward(RewardData(RewardType::GEMS, -requiredGems, 0, 0));
    shopChest_->OnClaim();
}

void ChestInfoPopUp::OnCloseButtonClicked() {
    PlayButtonSound(SoundType::S_UI_BUTTON_CLOSE);
    HideView();
}

}  // namespace Kovra::Verivi
