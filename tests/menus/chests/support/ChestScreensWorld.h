#pragma once

#include <optional>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/art/MenuParts.h"
#include "menus/chests/ChestInfoPopUp.h"
#include "menus/chests/ChestPrefabs.h"
#include "menus/chests/ChestSlotView.h"
#include "menus/chests/MainChestAnimationController.h"
#include "menus/chests/RewardsClaimView.h"
#include "tests/inventory/chests/support/SlotWorld.h"

namespace ChestViewsTest {

using namespace Kovra::Verivi;
using namespace Kovra::Verivi::ChestSystem;

// The chest objects with the authored tables on a phone clock the test moves, and the chest
// screens the home screen's assembly makes, on a home page of their own.
struct ChestScreensWorld : ChestTest::SlotWorld {
    Engine::RectTransform* page = nullptr;
    ChestScreens screens;

    ChestScreensWorld() {
        // As the home screen's assembly does: everything wakes once it is wired.
        std::optional<Engine::ConstructionScope> construction(std::in_place);
        auto* home = Engine::GameObject::Create<Engine::RectTransform>("Home");
        home->AddComponent<Engine::Canvas>();
        page = MenuParts::Node("HomePage", home->transform(), {1080, 1520});
        screens = ChestPrefabs::Create(page, home->transform());
        construction.reset();
        app.Step(2);
    }

    ChestSlotView& View(int i) const {
        return *page->Find("ChestSlots/Slot" + std::to_string(i))->gameObject()->GetComponent<ChestSlotView>();
    }
    // Whether the part at `path` under `root` shows.
    static bool Shows(const Engine::Component* root, const std::string& path) {
        const Engine::Transform* found = root->transform()->Find(path);
        return found != nullptr && found->gameObject()->activeInHierarchy();
    }
    static std::string TextAt(const Engine::Component* root, const std::string& path) {
        const Engine::Transform* found = root->transform()->Find(path);
        const auto* text = found != nullptr ? found->gameObject()->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->text : std::string("<no text>");
    }
    ChestInfoPopUp& Popup() const { return *screens.infoPopUp; }
    bool PopupShows(const std::string& button) const { return Shows(screens.infoPopUp, "Card/Buttons/" + button); }
    RewardsClaimView& Opening() const { return *screens.rewardsClaimView; }
    MainChestAnimationController& Chest() const { return *screens.rewardsClaimView->mainChestAnimationController; }
};

}  // namespace ChestViewsTest
