/*
 * Shows one striker or puck set in a popup whose widgets are created in code on the first opening
 * and reused afterwards. Both ShowView overloads take the same path: they keep a copy of the item,
 * let Open build the layout, fill in the shared texts and hide both detail groups, then set the
 * picture and turn on the group that fits. Closing only deactivates the object, so the layout and
 * the last item's values stay until the next opening overwrites them.
 */
#include "inventory/EquipmentItemInfoPopup.h"

#include <algorithm>

#include "core/NeighbourCalls.h"
#include "core/account/LocalizationManager.h"
#include "core/account/ScreenParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "inventory/EquipmentSprites.h"

namespace Kovra::Verivi {

namespace {

namespace Parts = AccountScreens;

// Makes one labelled bar and returns its fill image, whose fill amount then sets how much of the
// track is covered. The label serves as both the translation key and the prefix of the node names,
// so "Aim" gives "Aim Label", "Aim Track" and "Aim Fill".
Engine::UI::Image* StatBar(const char* label, Engine::Transform* parent, float y) {
    Parts::Label(std::string(label) + " Label", parent, LocalizationManager::Translate(label), {-260, y})->fontSize = 34;
    auto* track = Parts::Node(std::string(label) + " Track", parent, {420, 30}, {120, y});
    Parts::Fill(track, {0.05f, 0.06f, 0.09f, 0.8f});
    auto* fill = Parts::Fill(Parts::Cover(std::string(label) + " Fill", track), {0.98f, 0.78f, 0.25f, 1});
    fill->type = Engine::ImageType::Filled;
    fill->fillMethod = Engine::FillMethod::Horizontal;
    return fill;
}

}  // namespace

void EquipmentItemInfoPopup::Build() {
    // The heading doubles as the mark that the layout exists; without this test each opening would
    // stack another layout under the object.
    if (_heading) return;
    auto* root = Engine::GameObject::Create<Engine::RectTransform>("Layout", transform());
    root->AddComponent<Engine::Canvas>()->sortingOrder = 60;
    auto* scrim = Parts::Cover("Scrim", root->transform());
    Parts::Fill(scrim, Parts::kScrim);
    // A tap anywhere on the dimmed screen closes the popup.
    scrim->gameObject()->AddComponent<Engine::Button>()->onClick.Add([this] { Hideview(); });
    auto* card = Parts::Node("Card", scrim, {900, 1000});
    Parts::Fill(card, Parts::kCard);
    _heading = Engine::Ref<Engine::Text>(Parts::Label("Heading", card, "", {0, 420}));
    _heading->fontSize = 52;
    _itemName = Engine::Ref<Engine::Text>(Parts::Label("Name", card, "", {0, 340}));
    _itemName->fontSize = 46;
    _itemType = Engine::Ref<Engine::Text>(Parts::Label("Rarity", card, "", {0, 280}));
    _itemType->fontSize = 32;
    // The striker and puck groups take the same place on the card, so only one of them may be
    // active at a time.
    auto* strikerGroup = Parts::Node("StrikerInfo", card, {900, 700}, {0, -120});
    _strikerInfo = Engine::Ref<Engine::GameObject>(strikerGroup->gameObject());
    _strikerImage = Engine::Ref<Engine::UI::Image>(Parts::Fill(Parts::Node("Striker", strikerGroup, {300, 300}, {0, 170}), Engine::Color::white()));
    _strikerPowerBar = Engine::Ref<Engine::UI::Image>(StatBar("Power", strikerGroup, -60));
    _strikerAimBar = Engine::Ref<Engine::UI::Image>(StatBar("Aim", strikerGroup, -130));
    _strikerTimeBar = Engine::Ref<Engine::UI::Image>(StatBar("Time", strikerGroup, -200));
    auto* puckGroup = Parts::Node("PuckInfo", card, {900, 700}, {0, -120});
    _puckInfo = Engine::Ref<Engine::GameObject>(puckGroup->gameObject());
    _puckImage = Engine::Ref<Engine::UI::Image>(Parts::Fill(Parts::Node("Puck", puckGroup, {380, 380}, {0, 100}), Engine::Color::white()));
    Parts::TextButton("Close", card, LocalizationManager::Translate("Close"), {0, -400})->onClick.Add([this] { Hideview(); });
}

// The part common to both kinds of item. Both groups are left hidden, which clears away whatever
// the previous opening showed; the caller turns its own group on afterwards.
void EquipmentItemInfoPopup::Open(const BaseItemInfo& info, const std::string& heading, const std::string& item) {
    NeighbourCalls::Note("EquipmentItemInfoPopup(" + gameObject()->name() + ").ShowView " + item);
    Build();
    _heading->text = LocalizationManager::Translate(heading);
    _itemName->text = info.name;
    _itemType->text = RarityName(info.rarityType);
    _strikerInfo->SetActive(false);
    _puckInfo->SetActive(false);
    gameObject()->SetActive(true);
}

void EquipmentItemInfoPopup::ShowView(const StrikerInfo& info) {
    _strikerInformation = info;
    Open(info, "Striker Info", "striker " + std::to_string(info.itemId));
    const EquipmentSprites* sprites = EquipmentSprites::Instance.get();
    // A negative id turns into a very large unsigned number, so the single size test below covers
    // both ends of the range. An id outside the list, or no sprite store at all, leaves the image
    // without a sprite.
    const auto id = static_cast<std::size_t>(info.itemId);
    _strikerImage->sprite = sprites != nullptr && id < sprites->strikerSprites.size() ? sprites->strikerSprites[id] : nullptr;
    SetStrikerStats(info.initialStats);
    _strikerInfo->SetActive(true);
}

// Follows the striker overload without the stats; Open has to run before the image is touched,
// since it is what creates the image on a first opening.
void EquipmentItemInfoPopup::ShowView(const PuckInfo& info) {
    _puckInformation = info;
    Open(info, "Puck Info", "puck " + std::to_string(info.itemId));
    const EquipmentSprites* sprites = EquipmentSprites::Instance.get();
    const auto id = static_cast<std::size_t>(info.itemId);
    _puckImage->sprite = sprites != nullptr && id < sprites->puckSprites.size() ? sprites->puckSprites[id] : nullptr;
    _puckInfo->SetActive(true);
}

// Stats are matched to bars by position: 0 is power, 1 is aim, 2 is time. A stat missing from the
// list counts as 0 and empties its bar, so no value from an earlier striker lingers. Before the
// layout is built the bars are null and are skipped.
void EquipmentItemInfoPopup::SetStrikerStats(const StrikerStats& stats) {
    Engine::UI::Image* bars[] = {_strikerPowerBar.get(), _strikerAimBar.get(), _strikerTimeBar.get()};
    for (std::size_t i = 0; i < std::size(bars); ++i) {
        const int value = i < stats.stateValues.size() ? stats.stateValues[i].value : 0;
        // A full bar stands for 10: a value of 7 fills 0.7 of it, and 12 gives 1.2, which is
        // clamped to 1. The float divisor matters, as whole-number division would turn 7 into 0.
        if (bars[i] != nullptr) bars[i]->setFillAmount(std::clamp(value / 10.0f, 0.0f, 1.0f));
    }
}

}  // namespace Kovra::Verivi
