/*
 * Draws one chest slot by polling: each frame it looks up the chest system's slot, copies its time
 * texts, and redraws the rest only when the chest's type or state differs from what was last
 * shown. The same comparison notices a new chest and starts its drop, which the animation step
 * then plays. A tap goes to the slot itself for a ready chest and to the info popup for one not
 * yet ready.
 */
#include "menus/chests/ChestSlotView.h"

#include <cmath>

#include "engine/time/Time.h"
#include "inventory/chests/ChestSlotsManager.h"
#include "menus/chests/ChestArt.h"
#include "menus/chests/ChestInfoPopUp.h"
#include "menus/popups/ButtonSound.h"

namespace Kovra::Verivi {

using ChestSystem::ChestSlot;
using ChestSystem::ChestState;
using ChestSystem::ChestType;

namespace {

constexpr float kDropSeconds = 0.45f;
constexpr int kPictureSize = 92;

void SetShown(const Engine::Ref<Engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

ChestSlot* ChestSlotView::Slot() const {
    const ChestSystem::ChestSlotsManager* slots = ChestSystem::ChestSlotsManager::Instance.get();
    // A position outside the list gives null as well, and the callers treat null like an empty
    // slot.
    if (slots == nullptr || slotIndex < 0 || slotIndex >= static_cast<int>(slots->chestSlots.size())) return nullptr;
    return slots->chestSlots[static_cast<std::size_t>(slotIndex)].get();
}

void ChestSlotView::OnEnable() { Refresh(); }

void ChestSlotView::Update() {
    Refresh();
    Animate();
}

void ChestSlotView::Refresh() {
    const ChestSlot* slot = Slot();
    const ChestType type = slot != nullptr ? slot->chest.chestType : ChestType::NONE;
    // A null slot has type NONE, so this test also keeps `slot` from being dereferenced.
    const ChestState state = type == ChestType::NONE ? ChestState::NONE : slot->chest.chestState;
    if (slot != nullptr && type != ChestType::NONE) {
        // Copied before the early return below, since a countdown changes while type and state
        // stay the same.
        if (unlockTimeText) unlockTimeText->text = slot->unlockTimeText;
        if (unlockTimerText) unlockTimerText->text = slot->unlockTimerText;
    }
    // firstRefresh_ lets the first pass through even for an empty slot, whose NONE values equal
    // the starting ones; otherwise its objects would not be set.
    if (type == shownType_ && state == shownState_ && !firstRefresh_) return;
    // A chest that arrives while the slot is on screen drops in; one already there at the first
    // showing just sits.
    if (shownType_ == ChestType::NONE && type != ChestType::NONE && !firstRefresh_) {
        dropTime_ = 0.0f;
        PlayButtonSound(SoundType::S_UI_BOX_DROP);
    }
    firstRefresh_ = false;
    shownType_ = type;
    shownState_ = state;
    const bool empty = type == ChestType::NONE;
    SetShown(emptySlotGO, empty);
    SetShown(chestStoredGO, state == ChestState::STORED);
    SetShown(chestUnlockingGO, state == ChestState::UNLOCKING);
    SetShown(chestUnlockedGO, state == ChestState::UNLOCKED);
    SetShown(epicChestAnimation, type == ChestType::GOLD);
    if (chestImage) {
        chestImage->gameObject()->SetActive(!empty);
        if (!empty) {
            chestImage->sprite = ChestArt::Current().Whole(type, kPictureSize);
            chestImage->color = chestImage->sprite ? Engine::Color::white() : ChestArt::BodyColor(type);
        }
    }
}

void ChestSlotView::Animate() {
    if (!chestImage || !chestImage->gameObject()->activeSelf()) return;
    Engine::Transform* picture = chestImage->transform();
    float y = 0.0f, squash = 1.0f;
    if (dropTime_ >= 0.0f) {
        dropTime_ += Engine::Time::unscaledDeltaTime();
        const float t = std::fmin(dropTime_ / kDropSeconds, 1.0f);
        // Falls in from above and lands with a little squash.
        y = (1.0f - t * t) * 160.0f;
        // Halfway, at t = 0.5, the picture is still 120 up; at t = 0.9 the squash is deepest,
        // 0.88, and by t = 1 it is back to 1.
        if (t > 0.8f) squash = 1.0f - 0.12f * std::sin((t - 0.8f) / 0.2f * 3.14159f);
        if (dropTime_ >= kDropSeconds) dropTime_ = -1.0f;
    } else if (shownState_ == ChestState::UNLOCKED) {
        // A ready chest hops to say it can be opened.
        const float phase = std::fmod(Engine::Time::unscaledTime(), 1.2f) / 1.2f;
        // Each 1.2 second cycle has one hop in its first 0.36 seconds, 18 units high at its top,
        // then rest.
        y = phase < 0.3f ? std::sin(phase / 0.3f * 3.14159f) * 18.0f : 0.0f;
    }
    auto* rt = static_cast<Engine::RectTransform*>(picture);
    rt->setAnchoredPosition({0, 30 + y});
    // The width grows as the height shrinks: a squash of 0.88 gives about 1.07 across.
    rt->setLocalScale({1.0f / std::sqrt(squash), squash, 1});
}

void ChestSlotView::OnSlotClicked() {
    PlayButtonSound();
    ChestSlot* slot = Slot();
    if (slot == nullptr || slot->chest.chestType == ChestType::NONE) return;
    if (slot->chest.chestState == ChestState::UNLOCKED) {
        slot->OnClaim();
        Refresh();
        return;
    }
    ChestInfoPopUp* popup = infoPopUp.get();
    if (popup == nullptr) return;
    // The highlight stays until HighlightSlot(false) is called from outside; this class does not
    // do it.
    HighlightSlot(true);
    popup->ShowView();
    popup->SetView(this);
}

void ChestSlotView::HighlightSlot(bool state) { SetShown(highlightGo, state); }

}  // namespace Kovra::Verivi
