/*
 * Drives three components through a test app and checks what a player would notice: a panel that
 * closes on a press elsewhere, a quality picker that wraps round its range, and key bindings that
 * run lists of actions. Each test builds its own app and objects. Simulated input is followed by a
 * Step before the result is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/assets/ClickOutSideToClose.h"
#include "core/assets/OptimizeUtility.h"
#include "core/assets/PlayOnKeyPress.h"
#include "engine/app/QualitySettings.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/support/UiFixture.h"

using Kovra::Verivi::ClickOutSideToClose;
using Kovra::Verivi::OptimizeUtility;
using Kovra::Verivi::PlayOnKeyPress;

namespace {

TEST(ClickOutSideToClose, ATapOnThePanelsOwnButtonKeepsItATapElsewhereClosesIt) {
    UiTest::Ui ui;
    Engine::RectTransform* panel = ui.Panel("panel", {600, 600});
    Engine::RectTransform* button = ui.Panel("button", {200, 100}, {0, 0}, panel);
    button->gameObject()->AddComponent<Engine::Button>();
    panel->gameObject()->AddComponent<ClickOutSideToClose>();
    // The screen's centre is (540, 960), so the offset of -700 puts this button at y 260, well
    // below the panel's lower edge at 960 - 300 = 660.
    ui.Panel("elsewhere", {200, 100}, {0, -700})->gameObject()->AddComponent<Engine::Button>();
    ui.app.Step();

    ui.input.Press({540, 960});  // on the button inside the panel
    ui.app.Step();
    ui.input.Release({540, 960});
    ui.app.Step();
    EXPECT_TRUE(panel->gameObject()->activeSelf());

    ui.input.Press({540, 260});  // on a button outside the panel
    ui.app.Step();
    // The press alone closes the panel; no release is sent here.
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST(OptimizeUtility, NextAndPrevWrapBetweenMinAndMaxAndSetTheQualityLevel) {
    Testing::TestApp app;
    auto* label = Engine::GameObject::Create<Engine::RectTransform>("label")->AddComponent<Engine::Text>();
    auto* picker = Engine::GameObject::Create("picker")->AddComponent<OptimizeUtility>();
    picker->name = label;
    picker->presets = {"Low", "Medium", "High"};
    picker->min = 0;
    picker->max = 2;
    std::vector<int> next;
    for (int i = 0; i < 3; ++i) {
        picker->Next();
        next.push_back(picker->currentIndx);
    }
    // Both ends of the range are valid levels: from 0, two steps reach max and the third returns
    // to min.
    EXPECT_EQ(next, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(label->text, "Low");
    picker->Prev();
    EXPECT_EQ(picker->currentIndx, 2);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(label->text, "High");
    picker->presets.resize(1);  // fewer presets than levels: the label keeps its text
    // The index moves within min and max, not within the preset count, so 2 becomes 1 although no
    // text is left for 1.
    picker->Prev();
    EXPECT_EQ(picker->currentIndx, 1);
    EXPECT_EQ(label->text, "High");
}

TEST(PlayOnKeyPress, FiresMarkedSetsOnEnableAndEachSetWhenItsKeyGoesDown) {
    std::vector<std::string> fired;  // outlives the app
    UiTest::Ui ui;
    Engine::GameObject* go = Engine::GameObject::Create("keys");
    // The object stays inactive while the sets are filled, so that enabling it later finds them
    // complete.
    go->SetActive(false);
    auto* keys = go->AddComponent<PlayOnKeyPress>();
    keys->sets.resize(3);
    keys->sets[0].keyToPress = Engine::KeyCode::A;
    keys->sets[0].action.Add([&] { fired.push_back("A"); });
    keys->sets[1].keyToPress = Engine::KeyCode::S;
    keys->sets[1].playOnEnable = true;
    keys->sets[1].action.Add({});  // an empty entry is skipped
    keys->sets[1].action.Add([&] { fired.push_back("S"); });
    keys->sets[2].playOnEnable = true;
    keys->sets[2].action.Add([&] { fired.push_back("enable-only"); });
    go->SetActive(true);
    // The marked sets fire in list order; the set for A is not marked and stays silent.
    EXPECT_EQ(fired, (std::vector<std::string>{"S", "enable-only"}));
    ui.app.Step();
    fired.clear();
    ui.input.Key(Engine::KeyCode::A);
    ui.app.Step();
    EXPECT_EQ(fired, (std::vector<std::string>{"A"}));
    ui.app.Step();
    EXPECT_EQ(fired.size(), 1u) << "a key fires once per press";
}

}  // namespace
