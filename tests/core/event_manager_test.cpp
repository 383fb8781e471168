/*
 * Checks the static events of EventManager: which handlers a raise reaches, in what order, and
 * what happens when the list changes while it is being walked. Handlers are lambdas, a plain
 * function or component methods, and they write to a journal that the test compares with the
 * expected calls. The events outlive each test, so the fixture clears them afterwards; a handler
 * left behind would still refer to locals that are gone. Tests with components build an app as
 * well, because enabling, starting and destroying objects is what subscribes and unsubscribes
 * them.
 */
#include "core/EventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "tests/support/TestApp.h"

namespace {

using Kovra::Verivi::EventManager;
using Engine::HubEvent;

// StaticListener is a plain function and cannot capture a journal, so it finds one here. A test
// that sets this must leave it to TearDown to clear, since it points at a local vector.
std::vector<std::string>* g_journal = nullptr;

// Having an address, this handler can be removed by naming it again, whereas a lambda is removed
// through the token that Add returned.
void StaticListener() {
    if (g_journal) g_journal->push_back("static");
}

// Subscribes as the menus do: on enable, and away again on disable.
class PanelListener : public Engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label = "panel";

    // Add and Remove must name the same object and method, or the subscription stays behind.
    void OnEnable() override {
        EventManager::onUpdatePlayerData.Add(this, &PanelListener::Refresh);
        EventManager::onTimeTick.Add(this, &PanelListener::Tick);
    }
    void OnDisable() override {
        EventManager::onUpdatePlayerData.Remove(this, &PanelListener::Refresh);
        EventManager::onTimeTick.Remove(this, &PanelListener::Tick);
    }
    // The journal is used unchecked, so a test must set it before the first raise. Subscribing on
    // enable does not touch it.
    void Refresh() { journal->push_back(label); }
    void Tick(int ticks) { journal->push_back(label + ":" + std::to_string(ticks)); }
};

// Subscribes and forgets to leave: the hub must still never call it once destroyed.
class ForgetfulListener : public Engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string text = std::string(64, 'x');  // heap storage, so a call after free shows under ASan
    // Subscribing happens in Start, so the event has no entry for this object until the app has
    // been stepped.
    void Start() override { EventManager::onMatchFound.Add(this, &ForgetfulListener::Found); }
    void Found() { journal->push_back(text); }
};

class EventHub : public ::testing::Test {
protected:
    void TearDown() override {
        for (auto* e : NoArgumentEvents()) e->Clear();
        EventManager::onHomePageUpdate.Clear();
        EventManager::onTimeTick.Clear();
        g_journal = nullptr;
    }

    // Lists the events whose handlers take no argument. The two that carry an int have another
    // type and are cleared one by one in TearDown. An event missing from this list would keep its
    // handlers into the next test.
    static std::vector<Engine::HubEvent<>*> NoArgumentEvents() {
        return {&EventManager::onDisconnectFromServer, &EventManager::onUpdatePlayerData,
                &EventManager::onStrikerPanelUpdate,   &EventManager::onPucksPanelUpdate,
                &EventManager::onHomePanelUpdate,      &EventManager::onGameOverPanelUpdate,
                &EventManager::onGameplaySpriteUpdate, &EventManager::onMatchFound,
                &EventManager::onStrikerSpriteUpdate,  &EventManager::onPuckASpriteUpdate,
                &EventManager::onGemsUpdated,          &EventManager::onProfilePicReceived,
                &EventManager::onVeriviPassPointChange, &EventManager::onVeriviPassRewardClaimed,
                &EventManager::onDailyTaskStateChange};
    }
};

// Pairs an event with the function that should raise it; name is what its handler writes to the
// journal.
struct RaiseCase {
    const char* name;
    Engine::HubEvent<>* event;
    void (*raise)();
};

// Each raise operation reaches its own event and no other.
TEST_F(EventHub, EachRaiseReachesOnlyItsEvent) {
    const std::vector<RaiseCase> cases{
        {"onDisconnectFromServer", &EventManager::onDisconnectFromServer, &EventManager::RaiseOnDisconnectFromServer},
        {"onUpdatePlayerData", &EventManager::onUpdatePlayerData, &EventManager::RaiseOnUpdatePlayerData},
        {"onStrikerPanelUpdate", &EventManager::onStrikerPanelUpdate, &EventManager::RaiseOnStrikerPanelUpdate},
        {"onPucksPanelUpdate", &EventManager::onPucksPanelUpdate, &EventManager::RaiseOnPucksPanelUpdate},
        {"onHomePanelUpdate", &EventManager::onHomePanelUpdate, &EventManager::RaiseOnHomePanelUpdate},
        {"onGameOverPanelUpdate", &EventManager::onGameOverPanelUpdate, &EventManager::RaiseOnGameOverPanelUpdate},
        {"onGameplaySpriteUpdate", &EventManager::onGameplaySpriteUpdate, &EventManager::RaiseOnGameplaySpriteUpdate},
        {"onMatchFound", &EventManager::onMatchFound, &EventManager::RaiseOnMatchFound},
        {"onStrikerSpriteUpdate", &EventManager::onStrikerSpriteUpdate, &EventManager::RaiseOnStrikerSpriteUpdate},
        {"onPuckASpriteUpdate", &EventManager::onPuckASpriteUpdate, &EventManager::RaiseOnPuckSpriteUpdate},
        {"onGemsUpdated", &EventManager::onGemsUpdated, &EventManager::RaiseOnGemsUpdated},
        {"onProfilePicReceived", &EventManager::onProfilePicReceived, &EventManager::RaiseOnProfilePicReceived},
        {"onVeriviPassPointChange", &EventManager::onVeriviPassPointChange, &EventManager::RaiseOnVeriviPassPointChange},
        {"onVeriviPassRewardClaimed", &EventManager::onVeriviPassRewardClaimed,
         &EventManager::RaiseOnVeriviPassRewardClaimed},
        {"onDailyTaskStateChange", &EventManager::onDailyTaskStateChange, &EventManager::RaiseOnDailyTaskStateChange},
    };
    // Guards against an event being added to one list and not the other. It compares only the
    // sizes, so the entries themselves must be kept in step by hand.
    ASSERT_EQ(cases.size(), NoArgumentEvents().size());
    std::vector<std::string> journal;
    for (const auto& c : cases) {
        const std::string name = c.name;
        // The name is captured by value because the handler runs after this loop pass has ended,
        // while the journal is shared by reference.
        c.event->Add([&journal, name] { journal.push_back(name); });
    }
    std::vector<int> pageJournal;
    EventManager::onHomePageUpdate.Add([&](int page) { pageJournal.push_back(page); });
    // Both int events write to one journal; ticks are negated so that a failure shows which of the
    // two was reached.
    EventManager::onTimeTick.Add([&](int ticks) { pageJournal.push_back(-ticks); });

    for (const auto& c : cases) {
        journal.clear();
        c.raise();
        // All events have a handler by now, so a raise wired to the wrong event, or to two, shows
        // up as a wrong or extra name.
        EXPECT_EQ(journal, std::vector<std::string>{c.name}) << c.name;
    }
    EXPECT_TRUE(pageJournal.empty());
}

TEST_F(EventHub, RaisingWithoutSubscribersDoesNothing) {
    Engine::LogCapture log;
    EventManager::RaiseOnUpdatePlayerData();
    EventManager::RaiseOnTimeTick(3);
    EventManager::RaiseOnHomePageUpdate(1);
    // A raise with nobody listening is a normal case and must not even log.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventHub, IntegerArgumentsArriveUnchanged) {
    std::vector<int> ticks, pages;
    EventManager::onTimeTick.Add([&](int t) { ticks.push_back(t); });
    EventManager::onTimeTick.Add([&](int t) { ticks.push_back(-t); });
    EventManager::onHomePageUpdate.Add([&](int p) { pages.push_back(p); });
    for (int value : {0, 1, 179, -1, 2147483647}) {
        EventManager::RaiseOnTimeTick(value);
        EventManager::RaiseOnHomePageUpdate(value);
    }
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 179, -1, 2147483647}));
    // Five values through two handlers give ten entries, and value number i lands at 2i and 2i +
    // 1. So 179, at i = 2, is found at 4 and 5, and the largest int fills 8 and 9. Its negative
    // still fits in an int, which would not hold for the smallest one.
    ASSERT_EQ(ticks.size(), 10u);
    EXPECT_EQ(ticks[4], 179);
    EXPECT_EQ(ticks[5], -179);
    EXPECT_EQ(ticks[9], -2147483647);
}

TEST_F(EventHub, TwiceSubscribedRunsTwiceAndOneRemovalTakesTheFirst) {
    std::vector<std::string> journal;
    g_journal = &journal;
    EventManager::onGemsUpdated.Add(&StaticListener);
    EventManager::onGemsUpdated.Add([&] { journal.push_back("other"); });
    EventManager::onGemsUpdated.Add(&StaticListener);
    EventManager::RaiseOnGemsUpdated();
    // Handlers run in the order they were added, and the same function may be listed twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"static", "other", "static"}));

    journal.clear();
    // One removal takes one entry, the earliest match: static, other, static becomes other,
    // static.
    EventManager::onGemsUpdated.Remove(&StaticListener);
    EventManager::RaiseOnGemsUpdated();
    EXPECT_EQ(journal, (std::vector<std::string>{"other", "static"}));

    journal.clear();
    EventManager::onGemsUpdated.Remove(&StaticListener);
    EventManager::onGemsUpdated.Remove(&StaticListener);  // not subscribed any more: no change
    EventManager::RaiseOnGemsUpdated();
    EXPECT_EQ(journal, (std::vector<std::string>{"other"}));
}

TEST_F(EventHub, MemberHandlersFollowEnableAndDisable) {
    std::vector<std::string> journal;
    Testing::TestApp app;
    auto* go = Engine::GameObject::Create("topbar");
    auto* first = go->AddComponent<PanelListener>();
    first->journal = &journal;
    first->label = "a";
    // Adding the component to an active object has already subscribed it once. This call undoes
    // that, so the two calls to OnEnable below leave exactly two subscriptions per event.
    first->OnDisable();  // re-subscribe twice through the real hooks below
    first->OnEnable();
    first->OnEnable();
    app.Step();
    EventManager::RaiseOnUpdatePlayerData();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "a"}));

    journal.clear();
    // Takes away one of the two subscriptions on each event, so each raise below is heard once.
    first->OnDisable();
    EventManager::RaiseOnUpdatePlayerData();
    EventManager::RaiseOnTimeTick(7);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "a:7"}));

    journal.clear();
    // The direct calls above did not change the object's own state, so the engine still sees it as
    // enabled and runs OnDisable here, which removes the last subscription.
    go->SetActive(false);
    EventManager::RaiseOnUpdatePlayerData();
    EventManager::RaiseOnTimeTick(8);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(EventManager::onUpdatePlayerData.Count(), 0u);
}

TEST_F(EventHub, HandlerLeavingDuringRaiseLetsTheOthersRun) {
    std::vector<std::string> journal;
    int selfToken = 0;
    EventManager::onHomePanelUpdate.Add([&] { journal.push_back("first"); });
    // The handler needs its own token, which exists only once Add has returned. It captures the
    // variable by reference and reads it when the raise runs it.
    selfToken = EventManager::onHomePanelUpdate.Add([&] {
        journal.push_back("leaver");
        EventManager::onHomePanelUpdate.Remove(selfToken);
    });
    EventManager::onHomePanelUpdate.Add([&] { journal.push_back("last"); });
    EventManager::RaiseOnHomePanelUpdate();
    // Removing an entry in the middle of the walk must not make the raise skip the one after it.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "leaver", "last"}));
    journal.clear();
    EventManager::RaiseOnHomePanelUpdate();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "last"}));
}

// The raise walks the list as it stood when it began, so a handler taken away by an earlier one
// still hears this raise, and only this one.
TEST_F(EventHub, HandlerRemovedByAnotherDuringRaiseStillHearsThatRaise) {
    std::vector<std::string> journal;
    g_journal = &journal;
    EventManager::onVeriviPassPointChange.Add([&] {
        journal.push_back("remover");
        EventManager::onVeriviPassPointChange.Remove(&StaticListener);
        EventManager::onVeriviPassPointChange.Remove(&StaticListener);
    });
    EventManager::onVeriviPassPointChange.Add(&StaticListener);
    EventManager::onVeriviPassPointChange.Add(&StaticListener);
    EventManager::onVeriviPassPointChange.Add(&StaticListener);
    EventManager::RaiseOnVeriviPassPointChange();
    // Both removals were made before any static entry ran, yet all three still run in this raise.
    // Two entries then remain, the remover and the last static one.
    EXPECT_EQ(journal, (std::vector<std::string>{"remover", "static", "static", "static"}));
    EXPECT_EQ(EventManager::onVeriviPassPointChange.Count(), 2u);

    journal.clear();
    // The remover runs again and takes away the last static entry, which is still heard because
    // this raise had already begun.
    EventManager::RaiseOnVeriviPassPointChange();  // two removals landed; the third subscription and the remover stay
    EXPECT_EQ(journal, (std::vector<std::string>{"remover", "static"}));
}

TEST_F(EventHub, HandlerAddedDuringRaiseWaitsForTheNextRaise) {
    std::vector<std::string> journal;
    bool added = false;
    EventManager::onMatchFound.Add([&] {
        journal.push_back("outer");
        // Without this flag each raise would add one more inner handler, and the counts below
        // would not hold.
        if (!added) {
            added = true;
            EventManager::onMatchFound.Add([&] { journal.push_back("inner"); });
        }
    });
    EventManager::RaiseOnMatchFound();
    EXPECT_EQ(journal, (std::vector<std::string>{"outer"}));
    EventManager::RaiseOnMatchFound();
    // The journal was not cleared, so the first entry belongs to the first raise and the other two
    // to the second.
    EXPECT_EQ(journal, (std::vector<std::string>{"outer", "outer", "inner"}));
}

TEST_F(EventHub, DestroyedSubscriberIsNeverCalled) {
    std::vector<std::string> journal;
    Testing::TestApp app;
    auto* go = Engine::GameObject::Create("matchmaking");
    go->AddComponent<ForgetfulListener>()->journal = &journal;
    auto* keeper = Engine::GameObject::Create("keeper")->AddComponent<ForgetfulListener>();
    // Both listeners write through this pointer, so the journal is declared before the app and
    // outlives them.
    keeper->journal = &journal;
    keeper->text = "kept";
    app.Step();
    // Proves that both listeners subscribed during the step; without it the check after the
    // destruction could pass for the wrong reason.
    ASSERT_EQ(EventManager::onMatchFound.Count(), 2u);

    Engine::Object::DestroyImmediate(go);
    // Destroying the object drops its entry at once, without waiting for the next raise.
    EXPECT_EQ(EventManager::onMatchFound.Count(), 1u);
    EventManager::RaiseOnMatchFound();
    EXPECT_EQ(journal, std::vector<std::string>{"kept"});
    // Removal matches the object together with its method, so it finds the keeper's own entry.
    EventManager::onMatchFound.Remove(keeper, &ForgetfulListener::Found);
    EXPECT_EQ(EventManager::onMatchFound.Count(), 0u);
}

TEST_F(EventHub, SubscriptionsFromManyThreadsAllLand) {
    int calls = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                // Each Add returns the token of its own entry, so a thread removes what it added
                // itself even while the others change the list.
                const int token = EventManager::onDailyTaskStateChange.Add([&] { ++calls; });
                if (i % 2 == 1) EventManager::onDailyTaskStateChange.Remove(token);
            }
        });
    }
    // All threads must be done before counting. The handlers run only in the raise below, on this
    // one thread, so calls can be a plain int.
    for (auto& thread : threads) thread.join();
    // Each thread adds 200 handlers and removes those with odd i, which leaves 100. Eight threads
    // leave 800, and an entry lost in a race would make the count smaller.
    EXPECT_EQ(EventManager::onDailyTaskStateChange.Count(), 800u);
    EventManager::RaiseOnDailyTaskStateChange();
    EXPECT_EQ(calls, 800);
}

}  // namespace
