/*
 * Feeds hand-set shot records to CheckForEvents and compares the chat events it raises with an
 * expected list. A Heard object subscribes to the static AIChat events and logs a name for each
 * raise, so both the choice and the order of events are checked. The rig must exist first, because
 * its constructor makes the current match count as online, without which nothing is raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/AIChat.h"
#include "board/match/ShotInfo.h"
#include "board/player/OfflinePlayer.h"
#include "engine/object/GameObject.h"
#include "tests/ai/chat/support/ChatRig.h"

namespace {

using namespace Kovra::Verivi;
using ChatTesting::ChatRig;

// Every chat event raised, by name, in order.
struct Heard {
    std::vector<std::string> names;
    std::vector<std::pair<AIChatDelegate*, int>> tokens;
    Heard() {
        // The message event is listened to although no case expects it, so a shot that raised it
        // would fail the comparison.
        const std::vector<std::pair<AIChatDelegate*, const char*>> events = {
            {&AIChat::onOpponentPuckPocket, "opponentPuckPocket"}, {&AIChat::onOpponentMyPuckPocket, "opponentMyPuckPocket"},
            {&AIChat::onOpponentStrikerFoul, "opponentStrikerFoul"}, {&AIChat::onOpponentMessage, "opponentMessage"},
            {&AIChat::onMyPuckPocket, "myPuckPocket"}, {&AIChat::onMyStrikerFoul, "myStrikerFoul"}};
        for (const auto& [event, name] : events) {
            const std::string label = name;
            // The handler keeps its own copy of the label but points at this object, so a Heard
            // must stay where it was built until its destructor removes the handlers by token.
            tokens.push_back({event, event->Add([this, label] { names.push_back(label); })});
        }
    }
    ~Heard() {
        for (const auto& [event, token] : tokens) event->Remove(token);
    }
};

TEST(ChatRaisers, TheShotRecordTellsTheBotsWhatAPersonsAndWhatABotsShotDroppedInOrder) {
    struct Case {
        const char* what;
        PlayerType shooter;
        bool own, other, striker;
        std::vector<std::string> raised;
    };
    // For a person, own and other coin map to two different events. For a bot the other colour
    // alone raises nothing, and ONLINE_BOT counts as a bot just like AI.
    const std::vector<Case> cases = {
        {"a person's own coin, then the striker", PlayerType::OFFLINE, true, false, true, {"opponentPuckPocket", "opponentStrikerFoul"}},
        {"a person's shot dropping all three", PlayerType::ONLINE, true, true, true,
         {"opponentPuckPocket", "opponentMyPuckPocket", "opponentStrikerFoul"}},
        {"a person's shot dropping the bot's coin", PlayerType::OFFLINE, false, true, false, {"opponentMyPuckPocket"}},
        {"a bot's own coin, then the striker", PlayerType::AI, true, false, true, {"myPuckPocket", "myStrikerFoul"}},
        {"a room bot's shot dropping the other colour only", PlayerType::ONLINE_BOT, false, true, false, {}},
        {"a bot's striker alone", PlayerType::ONLINE_BOT, false, false, true, {"myStrikerFoul"}},
        {"nothing dropped", PlayerType::OFFLINE, false, false, false, {}},
    };
    ChatRig rig;
    auto* person = Engine::GameObject::Create("Shooter")->AddComponent<OfflinePlayer>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Heard heard;
        // One OfflinePlayer plays the bots too, so the expected events follow the type field and
        // not the component's class.
        person->type = c.shooter;
        ShotInfo shot(person);
        shot.isMyCoinPocketed = c.own;
        shot.isOpponentCoinPocketed = c.other;
        shot.isStrikerPocketed = c.striker;
        shot.CheckForEvents();
        EXPECT_EQ(heard.names, c.raised);
    }
}

TEST(ChatRaisers, ARecordWithoutAShooterOrAMatchThatIsNotPresentedAsOnlineRaisesNothing) {
    ChatRig rig;
    auto* person = Engine::GameObject::Create("Shooter")->AddComponent<OfflinePlayer>();
    person->type = PlayerType::OFFLINE;
    Heard heard;
    ShotInfo noShooter;
    noShooter.isMyCoinPocketed = noShooter.isStrikerPocketed = true;
    noShooter.CheckForEvents();
    EXPECT_TRUE(heard.names.empty());

    // Same person and same flags as a shot that raises two events online, so only the mode can
    // explain the silence.
    rig.PresentAsOnline(false);
    ShotInfo plain(person);
    plain.isMyCoinPocketed = plain.isStrikerPocketed = true;
    plain.CheckForEvents();
    EXPECT_TRUE(heard.names.empty());
}

}  // namespace
