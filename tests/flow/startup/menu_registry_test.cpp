/*
 * Checks two jobs of UIManager: choosing the info popup that fits an item's rarity, and hiding its
 * panels when the menus are reset. The Registry fixture creates a UIManager, fills its popup
 * fields and records the neighbour calls. Tests read those recorded calls to learn which popup was
 * opened and with what, and look at the panels' own active flags to see what was hidden.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/NeighbourCalls.h"
#include "engine/object/GameObject.h"
#include "flow/UIManager.h"
#include "inventory/EquipmentItemInfoPopup.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;

// The registry with its three equipment info popups, one per rarity, and the calls they note.
struct Registry {
    // Members are built in this order, and it matters: the app comes before the object made in it,
    // and the list before the listener that writes to it.
    Testing::TestApp app;
    UIManager* registry = Engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    std::vector<std::string> calls;
    int token = NeighbourCalls::onCall.Add([this](const std::string& call) { calls.push_back(call); });

    Registry() {
        // Pairs each field with an object name; the popup reports that name in its call, which
        // tells the three apart.
        for (auto [field, name] : {std::pair{&UIManager::standardEquipmentItemInfoPopup, "Standard"},
                                   std::pair{&UIManager::rareEquipmentItemInfoPopup, "Rare"},
                                   std::pair{&UIManager::epicEquipmentItemInfoPopup, "Epic"}}) {
            auto* popup = Engine::GameObject::Create(name);
            popup->AddComponent<EquipmentItemInfoPopup>();
            // The popups start hidden, so showing one is the registry's doing.
            popup->SetActive(false);
            registry->*field = Engine::Ref<Engine::GameObject>(popup);
        }
    }
    // Takes away only this fixture's listener, which captures the fixture and must not outlive it.
    ~Registry() { NeighbourCalls::onCall.Remove(token); }
};

struct InfoCase {
    const char* name;
    RarityType rarity;
    const char* popup;
};

class EquipmentInfoPopupByRarity : public ::testing::TestWithParam<InfoCase> {};

// Strikers and pucks go through separate overloads, so both are tried for each rarity. The
// different ids 7 and 3 show that the popup got the right item, and the exact list shows that no
// second popup opened.
TEST_P(EquipmentInfoPopupByRarity, OpensThePopupOfTheItemsRarityWithTheItem) {
    Registry r;
    StrikerInfo striker;
    striker.itemId = 7;
    striker.rarityType = GetParam().rarity;
    PuckInfo puck;
    puck.itemId = 3;
    puck.rarityType = GetParam().rarity;
    r.registry->ShowEquipmentItemInfoPopup(striker);
    r.registry->ShowEquipmentItemInfoPopup(puck);
    const std::string popup = GetParam().popup;
    EXPECT_EQ(r.calls, (std::vector<std::string>{"EquipmentItemInfoPopup(" + popup + ").ShowView striker 7",
                                                 "EquipmentItemInfoPopup(" + popup + ").ShowView puck 3"}));
}

// Any rarity other than rare and standard opens the epic popup, also one the catalogue does not know.
INSTANTIATE_TEST_SUITE_P(Rarities, EquipmentInfoPopupByRarity,
                         ::testing::Values(InfoCase{"Standard", RarityType::STANDARD, "Standard"},
                                           InfoCase{"Rare", RarityType::RARE, "Rare"},
                                           InfoCase{"Epic", RarityType::EPIC, "Epic"},
                                           InfoCase{"Unknown", static_cast<RarityType>(9), "Epic"}),
                         [](const ::testing::TestParamInfo<InfoCase>& p) { return std::string(p.param.name); });

// Going home hides every panel the registry holds and closes the chest card reveal; a registry
// whose object is switched off leaves everything as it is.
TEST(MenuRegistry, ResetAllPanelsHidesItsPanelsAndResetsTheCardRevealOnlyWhileActive) {
    // Each round builds a fresh registry, so panels hidden in the first can't affect the second.
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        Registry r;
        std::vector<Engine::GameObject*> panels;
        for (Engine::Ref<Engine::GameObject> UIManager::*field :
             {&UIManager::panelSettingsView, &UIManager::panelQuitView, &UIManager::chestInfoPopUp}) {
            auto* panel = Engine::GameObject::Create("Panel");
            r.registry->*field = Engine::Ref<Engine::GameObject>(panel);
            panels.push_back(panel);
        }
        r.app.Step();
        r.registry->gameObject()->SetActive(active);
        // Drops calls noted during set-up or while the object was switched, leaving those made by
        // the reset.
        r.calls.clear();
        r.registry->ResetAllPanels();
        // With an active registry the panels must be off; with an inactive one they stay on as
        // created.
        for (const Engine::GameObject* panel : panels) EXPECT_EQ(panel->activeSelf(), !active);
        // Searches instead of comparing the whole list, because the reset may make other calls
        // too.
        const bool reset = std::find(r.calls.begin(), r.calls.end(), "ChestCardReveal.Reset") != r.calls.end();
        EXPECT_EQ(reset, active);
    }
}

}  // namespace
