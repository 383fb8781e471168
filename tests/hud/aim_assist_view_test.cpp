#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/player/AimAssistManager.h"
#include "core/DataManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/AimAssistView.h"
#include "hud/MatchScreenView.h"
#include "online/NetworkManager.h"
#include "online/PunNetwork.h"
#include "rules/OfflineAIGameMode.h"
#include "services/AnalyticsManager.h"
#include "tests/ai/support/ComputerMatch.h"
#include "tests/online/support/RecordingRoomClient.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using Kovra::Plugins::Analytics::AnalyticsEvent;
using Kovra::Plugins::Analytics::AnalyticsManager;
using Testing::OnePhoneMatch;

constexpr Engine::Vector2 kButton{370.0f, -880.0f};  // the aim-assist button, from the canvas centre
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kSpent = 8.0;  // seconds of the turn gone before any grant

// The player has the turn and may place and aim.
bool Aiming(const BasePlayer* player) {
    const BaseGameMode* mode = BaseGameMode::Running();
    const ActionHandler* handler = player != nullptr ? player->actionHandler.get() : nullptr;
    return mode != nullptr && mode->currentPlayer.get() == player && handler != nullptr && handler->currentAction &&
           handler->currentAction.get() == handler->strikerAimAction.get();
}

MatchScreenView* Screen() { return static_cast<MatchScreenView*>(GameplayUIManager::Instance->gameplayView.get()); }
AimAssistView* Button() { return Screen()->aimAssistView.get(); }

std::string Param(const AnalyticsEvent& e, const std::string& key) {
    for (const auto& [k, v] : e.parameters) {
        if (k == key) return v;
    }
    return "(none)";
}

// The free uses and gems the person holds, and what the button shows and does with them.
struct Purse {
    const char* name;
    int freeUses;
    int gems;
    const char* costText;
    bool gemIcon;
    bool usable;
    int gemsAfter;
    int freeUsesAfter;
};

// A match against the computer presented as online, the person at the front.
struct OnlineLooking : ::testing::TestWithParam<Purse> {
    std::unique_ptr<Testing::TestApp> app;
    std::unique_ptr<AiTesting::ComputerMatch> match;
    std::unique_ptr<Testing::ScriptedInput> input;
    std::vector<AnalyticsEvent> spends;

    void SetUp() override {
        app = std::make_unique<Testing::TestApp>();
        match = std::make_unique<AiTesting::ComputerMatch>(*app);
        input = std::make_unique<Testing::ScriptedInput>();
        RevaroPlayerData& record = DataManager::Instance->revaroPlayerData;
        record.aimAssists = GetParam().freeUses;
        record.gems = GetParam().gems;
        AnalyticsManager::onReport.Add([this](const AnalyticsEvent& e) {
            if (e.name == "Resource_Used") spends.push_back(e);
        });
        match->Launch();
        // The online-looking launch is not there yet: the plain match is switched on the person's
        // first turn and its screen set up again as a match start sets it up; that turn is let run
        // out, so the person's next turn opens as it opens in such a match.
        bool switched = false;
        for (int turn = 0; turn < 6; ++turn) {
            ASSERT_TRUE(app->StepUntil([this] { return Aiming(match->current()); }, 60 * 30));
            if (match->current() == match->person()) {
                if (switched) break;
                match->LookOnline();
                Screen()->Init();
                switched = true;
            }
            app->StepWith([this] { match->current()->OnTimeOver(); });
        }
        ASSERT_TRUE(switched && Aiming(match->person())) << "the person's second turn never opened";
        // Time spent, so the five seconds are not cut at the turn's start.
        app->StepSeconds(kSpent);
    }
    void TearDown() override {
        AnalyticsManager::onReport.Clear();
        input.reset();
        match.reset();
        app.reset();
    }
    void Tap(Engine::Vector2 at) {
        input->Press(OnePhoneMatch::CanvasPoint(at.x, at.y));
        app->Step();
        input->Release(OnePhoneMatch::CanvasPoint(at.x, at.y));
        app->Step();
    }
};

TEST_P(OnlineLooking, TheButtonShowsTheCostOnThePersonsTurnAndAUseBuysFiveSeconds) {
    const Purse c = GetParam();
    AimAssistView* view = Button();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsShown());
    EXPECT_EQ(view->aimAssistCost->text, c.costText);
    EXPECT_EQ(view->gemsImage->gameObject()->activeSelf(), c.gemIcon);
    EXPECT_EQ(view->aimAssistButton->interactable, c.usable);
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 1.0f);

    AimAssistManager* assist = AimAssistManager::Instance.get();
    const int costBefore = assist->currentAimAssistCost;
    BaseGameMode* mode = match->mode();
    const float before = mode->RemainingSeconds();
    Tap(kButton);
    const float gained = mode->RemainingSeconds() - before;
    const RevaroPlayerData& record = DataManager::Instance->revaroPlayerData;
    EXPECT_EQ(record.gems, c.gemsAfter);
    EXPECT_EQ(record.aimAssists, c.freeUsesAfter);
    if (!c.usable) {
        // A refused use: no report, no time; a tap the button lets through anyway changes nothing.
        view->OnAimAssistTap();
        EXPECT_TRUE(spends.empty());
        EXPECT_NEAR(gained, -2.0f * kFrame, 1e-3f);
        EXPECT_EQ(record.gems, c.gemsAfter);
        return;
    }
    EXPECT_NEAR(gained, AimAssistView::EXTRA_TIME - 2.0f * kFrame, 1e-3f);
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(Param(spends[0], "Currency"), "GEMS");
    EXPECT_EQ(Param(spends[0], "Amount"), std::to_string(costBefore));
    EXPECT_EQ(Param(spends[0], "ItemType"), "GamePlay");
    EXPECT_EQ(Param(spends[0], "ItemId"), "BLACK_AND_WHITE_AimAssist");
    // The assist is on: the button stays off, and a second tap in the same turn is refused.
    EXPECT_FALSE(view->aimAssistButton->interactable);
    const float afterUse = mode->RemainingSeconds();
    view->OnAimAssistTap();
    EXPECT_FLOAT_EQ(mode->RemainingSeconds(), afterUse);
    EXPECT_EQ(spends.size(), 1u);
    EXPECT_EQ(record.gems, c.gemsAfter);

    // The shot consumes the assist; on the computer's turn the button is dim and off.
    match->PersonShoots(*input);
    ASSERT_TRUE(app->StepUntil([this] { return match->current() == match->bot(); }, 60 * 30));
    EXPECT_FALSE(view->aimAssistButton->interactable);
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha, AimAssistView::DIMMED_ALPHA);
    EXPECT_FALSE(assist->isAimAssistOn);
}

// The hint over the button: shown on the person's usable turn while the manager asks for it, with
// the dark backdrop unless the hint is the soft one, and gone once the assist is started.
// The hint is for players who still hold free uses.
class OnlineLookingHint : public OnlineLooking {};

TEST_P(OnlineLookingHint, ShowsOnAUsableTurnWithItsBackdropUnlessSoftAndGoesWithTheUse) {
    AimAssistView* view = Button();
    AimAssistManager* assist = AimAssistManager::Instance.get();
    assist->isShowTutorial = true;
    assist->showAfterNoOfGames = 0;
    // The hint comes while the person covers the queen.
    match->person()->isCoveringQueen = true;
    for (const bool soft : {false, true}) {
        SCOPED_TRACE(soft);
        assist->isSoftTutorial = soft;
        view->SetAimAssistView(true);
        EXPECT_TRUE(view->tutorialHintObject->activeSelf());
        EXPECT_EQ(view->blackBG->activeSelf(), !soft);
        // Dimmed (the opponent's turn), no hint.
        view->SetAimAssistView(false);
        EXPECT_FALSE(view->tutorialHintObject->activeSelf());
        EXPECT_FALSE(view->blackBG->activeSelf());
    }
    view->SetAimAssistView(true);
    ASSERT_TRUE(view->tutorialHintObject->activeSelf());
    Tap(kButton);
    EXPECT_FALSE(view->tutorialHintObject->activeSelf());
    EXPECT_FALSE(view->blackBG->activeSelf());
    // Without the manager's ask nothing shows.
    assist->isShowTutorial = false;
    view->SetAimAssistView(true);
    EXPECT_FALSE(view->tutorialHintObject->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Purses, OnlineLooking,
                         ::testing::Values(Purse{"FreeUsesLeft", 2, 0, "Free: 2", false, true, 0, 1},
                                           Purse{"PaidWithGems", 0, 100, "20", true, true, 80, 0},
                                           Purse{"TooFewGems", 0, 5, "20", true, false, 5, 0}),
                         [](const auto& row) { return std::string(row.param.name); });
INSTANTIATE_TEST_SUITE_P(Purses, OnlineLookingHint, ::testing::Values(Purse{"FreeUsesLeft", 2, 0, "Free: 2", false, true, 0, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

// Variant names make the spend's item id.
TEST(AimAssistSpend, TheItemIdIsTheVariantsNameWithTheAssistsSuffix) {
    Testing::TestApp app;
    AiTesting::ComputerMatch match(app);
    std::vector<AnalyticsEvent> spends;
    AnalyticsManager::onReport.Add([&](const AnalyticsEvent& e) {
        if (e.name == "Resource_Used") spends.push_back(e);
    });
    match.Launch(1, VeriviGame::CRICKET, false);
    ASSERT_TRUE(app.StepUntil(
        [] {
            const BaseVeriviGame* game = BaseVeriviGame::Running();
            return game != nullptr && game->veriviGame == VeriviGame::CRICKET && GameplayUIManager::Instance && Button() != nullptr;
        },
        60 * 10));
    Button()->FireResourceEvent(40);
    AnalyticsManager::onReport.Clear();
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(Param(spends[0], "ItemId"), "CRICKET_AimAssist");
    EXPECT_EQ(Param(spends[0], "Amount"), "40");
}

// Two people on one phone: the button is not there.
TEST(AimAssistOnOnePhone, NoButtonInALocalMatch) {
    Testing::TestApp app;
    OnePhoneMatch match(app);
    match.Launch();
    ASSERT_TRUE(match.WaitForAim());
    ASSERT_NE(Button(), nullptr);
    EXPECT_FALSE(Button()->gameObject()->activeSelf());
}

// A one-phone match with the room layer on a recording room client, presented as a room match
// once its first turn runs: actor 1 is this phone's seat and has the turn, actor 2 the other seat.
struct RoomGrant : ::testing::Test {
    VeriviTest::RecordingRoomClient client;
    std::optional<Engine::Binding<Platform::Rooms::IRoomClient>::Scope> bound;
    std::unique_ptr<Testing::TestApp> app;
    std::unique_ptr<OnePhoneMatch> match;

    void SetUp() override {
        bound.emplace(Platform::Rooms::IRoomClient::Instance, client);
        app = std::make_unique<Testing::TestApp>();
        match = std::make_unique<OnePhoneMatch>(*app);
        match->Launch();
        ASSERT_TRUE(match->WaitForAim());
        app->StepSeconds(kSpent);
        ASSERT_TRUE(NetworkManager::Instance && NetworkManager::Instance->punNetwork);
        client.room.localActor = 1;
        BaseGameMode* mode = match->mode();
        mode->gameMode = GameMode::ONLINE;
        BasePlayer* other = mode->players[0] == match->current() ? mode->players[1] : mode->players[0];
        NetworkManager::Instance->playersData = {NetworkPlayerData{1, true, true, false, {}, Engine::Ref<BasePlayer>(match->current())},
                                                 NetworkPlayerData{2, true, false, false, {}, Engine::Ref<BasePlayer>(other)}};
    }
    void TearDown() override {
        match.reset();
        app.reset();
        bound.reset();
    }
    // Delivers a grant and returns the seconds it added to the running turn.
    float Deliver(const std::vector<Platform::Rooms::RoomValue>& args, int sender) {
        const float before = match->mode()->RemainingSeconds();
        EXPECT_TRUE(client.Deliver(PunNetwork::SCENE_VIEW_ID, "AddTime_RPC", args, sender));
        return match->mode()->RemainingSeconds() - before;
    }
};

TEST_F(RoomGrant, TheTapSendsFiveSecondsThroughTheRoomAndEveryPhoneTakesThemOnce) {
    const float before = match->mode()->RemainingSeconds();
    Button()->AddExtraTime();
    EXPECT_EQ(client.Count("Rpc 1 AddTime_RPC"), 1);
    ASSERT_EQ(client.sentArgs.size(), 1u);
    EXPECT_EQ(client.sentArgs[0], (std::vector<Platform::Rooms::RoomValue>{5.0f}));
    // The sender's own copy comes back to it and is the turn's grant.
    EXPECT_NEAR(match->mode()->RemainingSeconds() - before, 5.0f, 1e-3f);
    Button()->AddExtraTime();
    EXPECT_EQ(client.Count("Rpc 1 AddTime_RPC"), 2);
    EXPECT_NEAR(match->mode()->RemainingSeconds() - before, 5.0f, 1e-3f);
}

TEST_F(RoomGrant, OnlyAGrantOfUpToFiveSecondsFromTheShooterAndOnceATurnIsTaken) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        std::vector<Platform::Rooms::RoomValue> args;
        int sender;
        float added;
    } rows[] = {
        {"not a number", {nan}, 1, 0.0f},
        {"endless", {inf}, 1, 0.0f},
        {"nothing", {0.0f}, 1, 0.0f},
        {"taken away", {-3.0f}, 1, 0.0f},
        {"over five", {5.5f}, 1, 0.0f},
        {"a whole number", {std::int32_t{5}}, 1, 0.0f},
        {"two numbers", {1.0f, 1.0f}, 1, 0.0f},
        {"from the waiting seat", {5.0f}, 2, 0.0f},
        {"from no seat", {5.0f}, 7, 0.0f},
        {"from the shooter", {2.5f}, 1, 2.5f},
        {"a second one in the turn", {2.5f}, 1, 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_NEAR(Deliver(row.args, row.sender), row.added, 1e-3f);
    }
    // The turn runs out; the next turn's shooter is actor 2, and it may be given time once again.
    BasePlayer* first = match->current();
    match->mode()->AddTime(-1000.0f);
    ASSERT_TRUE(app->StepUntil([&] { return match->current() != first && Aiming(match->current()); }, 60 * 20));
    app->StepSeconds(kSpent);
    EXPECT_NEAR(Deliver({5.0f}, 1), 0.0f, 1e-3f);
    EXPECT_NEAR(Deliver({5.0f}, 2), 5.0f, 1e-3f);
    EXPECT_NEAR(Deliver({5.0f}, 2), 0.0f, 1e-3f);
}

}  // namespace
