/*
 * Checks what the start-up update gate does for a build of version 32 under different update data.
 * A test creates the gate and its view, steps a frame, then gives CheckForUpdate a callback whose
 * count tells whether start-up went on. The data either comes in through Init, or the gate's own
 * wait runs out and it falls back on data it already has.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/net/FirebaseRemoteConfigManager.h"
#include "core/net/RemoteConfigSections.h"
#include "core/net/ServiceAddress.h"
#include "engine/object/GameObject.h"
#include "flow/ForceUpdateManager.h"
#include "menus/popups/ForceUpdateView.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;

// The gate with its update view; the build's version code is 32.
struct Gate {
    Testing::TestApp app;
    ForceUpdateManager* gate = Engine::GameObject::Create("ForceUpdateManager")->AddComponent<ForceUpdateManager>();
    ForceUpdateView* view = ForceUpdateView::Create();
    int completions = 0;

    // The callback captures this Gate's address, so the object must stay where it was built while
    // the app is stepped.
    Gate() {
        app.Step(1);
        gate->CheckForUpdate([this] { completions++; });
    }
};

// The values in data are the enabled switch, the latest version and the minimum required version,
// in that order.
struct GateCase {
    const char* name;
    ForceUpdateData data;
    bool viewShown;
    bool closable;
    int completionsBeforeClose;
};

class UpdateGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(UpdateGate, BlocksOffersOrPassesByTheVersions) {
    Gate g;
    // Nothing goes on before the configuration arrives.
    g.app.StepSeconds(5.0);
    EXPECT_EQ(g.completions, 0);
    EXPECT_FALSE(g.view->IsShown());

    // With {true, 33, 32} the minimum 32 is not above build 32 but the latest 33 is, so the view
    // opens with closing allowed and the count stays 0.
    g.gate->Init(GetParam().data);
    g.app.StepSeconds(1.0);
    EXPECT_EQ(g.view->IsShown(), GetParam().viewShown);
    EXPECT_EQ(g.view->CanClose(), GetParam().closable);
    EXPECT_EQ(g.completions, GetParam().completionsBeforeClose);

    // Close is called even where no view is up: the passing cases must stay at 1 completion, not
    // reach 2.
    g.view->OnCloseButtonClicked();
    g.app.StepSeconds(1.0);
    // Closing goes on exactly when the view could be closed; a required update never goes on.
    const int expected = GetParam().completionsBeforeClose + (GetParam().closable ? 1 : 0);
    EXPECT_EQ(g.completions, expected);
    EXPECT_EQ(g.view->IsShown(), GetParam().viewShown && !GetParam().closable);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, UpdateGate,
    ::testing::Values(GateCase{"MinimumAboveTheBuildBlocks", {true, 33, 33}, true, false, 0},
                      GateCase{"LatestAboveTheBuildIsClosable", {true, 33, 32}, true, true, 0},
                      GateCase{"CurrentBuildPasses", {true, 32, 32}, false, false, 1},
                      GateCase{"SwitchedOffPassesAnyVersions", {false, 40, 40}, false, false, 1}),
    [](const ::testing::TestParamInfo<GateCase>& p) { return std::string(p.param.name); });

TEST(UpdateGateWithoutConfiguration, GoesOnWithTheBuiltInDataAfterItsWait) {
    Gate g;
    // The two steps straddle the deadline, ending 0.1 s before it and 0.1 s after it.
    g.app.StepSeconds(g.gate->remoteConfigWaitSeconds - 0.1);
    EXPECT_EQ(g.completions, 0);
    g.app.StepSeconds(0.2);
    EXPECT_EQ(g.completions, 1);
    EXPECT_TRUE(g.gate->remoteConfigDataReceived);
    EXPECT_FALSE(g.view->IsShown());
}

TEST(UpdateGateWithoutConfiguration, TakesTheSectionsOwnDefaultWhenThereIsOne) {
    Testing::TestApp app;
    // No configuration service answers: the manager starts its fetch as it wakes.
    ServiceAddress::SetHost("127.0.0.1:1");
    auto* config = Engine::GameObject::Create("Config")->AddComponent<FirebaseRemoteConfigManager>();
    config->AddGameSections();
    // A build whose built-in update data asks for a newer build.
    for (const auto& ref : config->baseConfigList) {
        // The list holds sections of different types, so the cast picks out the update section.
        // Its text is replaced before the first frame is stepped.
        if (auto* section = dynamic_cast<ForceUpdateConfig*>(ref.get())) {
            section->_defaultConfigString = R"({"isSystemEnable":true,"latestVersion":33,"minimumRequiredVersion":33})";
        }
    }
    auto* gate = Engine::GameObject::Create("ForceUpdateManager")->AddComponent<ForceUpdateManager>();
    auto* view = ForceUpdateView::Create();
    app.Step(1);
    int completions = 0;
    gate->CheckForUpdate([&] { completions++; });
    // Half a second past the wait, 33 against build 32 must block. The test above passes on the
    // gate's own data, so a block here shows that the section's default was used.
    app.StepSeconds(gate->remoteConfigWaitSeconds + 0.5);
    EXPECT_TRUE(view->IsShown());
    EXPECT_FALSE(view->CanClose());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(gate->forceUpdateData.minimumRequiredVersion, 33);
}

}  // namespace
