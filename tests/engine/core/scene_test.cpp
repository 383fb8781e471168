/*
 * Loads small scenes built by lambdas and checks the order in which creation, load callbacks,
 * waiting routines and unloading reach their objects; the Events tests change an Event's handlers
 * between and during raises. LoadSceneAsync only requests the load, and the next Step replaces the
 * old scene and tells the listeners. The first two tests share g_journal and the name set of
 * KeepOnePerName, so each prepares both before it loads.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/app/FrameSystem.h"
#include "engine/object/Event.h"
#include "engine/object/World.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/core/support/Recorder.h"
#include "tests/support/TestApp.h"

using Engine::GameObject;
using Engine::SceneManager;

namespace {

// Keeps one object per name across scene loads; a later copy is destroyed before it does anything.
class KeepOnePerName : public Engine::Component {
public:
    // Lives as long as the process, not the app. A name left by an earlier test would make the
    // next test's first manager look like a copy.
    static std::set<std::string>& Names() {
        static std::set<std::string> n;
        return n;
    }
    // Lower orders run first in the creation pass, so a copy asks for its own destruction before
    // the Recorder beside it is due for Awake, and its pending calls are dropped.
    int ExecutionOrder() const override { return -1000; }

protected:
    void Awake() override {
        // insert gives false in second when the name is already there. Without the return below,
        // the copy would be marked to be kept as well.
        if (!Names().insert(gameObject()->name()).second) {
            Destroy(gameObject());
            return;
        }
        Engine::World::Current().MarkKeepAlive(gameObject());
    }
};

// The Menu builder reads this when the scene is built, not when it is registered, so it must point
// at a live journal by then.
std::vector<std::string>* g_journal = nullptr;

void RegisterTestScenes() {
    SceneManager::Register("Menu", 0, [] {
        GameObject* manager = GameObject::Create("Manager");
        manager->AddComponent<KeepOnePerName>();
        manager->AddComponent<Testing::Recorder>(g_journal, "manager");
        GameObject::Create("MenuThing")->AddComponent<Testing::Recorder>(g_journal, "menuThing");
    });
    SceneManager::Register("Match", 1, [] { GameObject::Create("Board"); });
}

TEST(Scenes, OneKeepAliveObjectPerNameAcrossLoads) {
    std::vector<std::string> journal;  // outlives the app
    Testing::TestApp app;
    g_journal = &journal;
    KeepOnePerName::Names().clear();
    RegisterTestScenes();
    SceneManager::LoadSceneAsync("Menu");
    app.Step();
    SceneManager::LoadSceneAsync("Match");
    app.Step();
    SceneManager::LoadSceneAsync(0);
    // Destroy is deferred, so the extra frame leaves time for the copy to go before the managers
    // are counted.
    app.Step(2);
    int managers = 0;
    for (const Engine::SceneRecord* s : Engine::World::Current().Scenes()) {
        for (const auto& root : s->roots) managers += root->name() == "Manager" ? 1 : 0;
    }
    EXPECT_EQ(managers, 1);
    // The first manager woke once and was never disabled; the copy got no call at all.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "manager.Awake"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "manager.OnDisable"), 0);
    // Two MenuThings were made: the first went when Match replaced its scene, and the second is
    // still alive.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "menuThing.OnDestroy"), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
    g_journal = nullptr;
}

TEST(Scenes, LoadTakesAFrameThenCallbackThenWaitingRoutines) {
    std::vector<std::string> journal;  // outlives the app
    Testing::TestApp app;
    g_journal = &journal;
    KeepOnePerName::Names().clear();
    RegisterTestScenes();
    SceneManager::LoadSceneAsync("Match");
    app.Step();
    std::vector<std::string> order;
    SceneManager::sceneLoaded().Add([&](Engine::Scene s) {
        order.push_back("loaded " + s.name + " " + std::to_string(s.buildIndex));
        EXPECT_EQ(GameObject::Find("Board"), nullptr) << "the old scene is gone before the callback";
        EXPECT_NE(GameObject::Find("MenuThing"), nullptr);
    });
    GameObject* waiter = GameObject::Create("Waiter");
    // Without this the load would take the waiter away with the old scene, and its routine with
    // it.
    Engine::World::Current().MarkKeepAlive(waiter);
    auto* host = waiter->AddComponent<Testing::Recorder>(&journal, "waiter");
    auto op = SceneManager::LoadSceneAsync("Menu");
    ASSERT_NE(op, nullptr);
    auto body = [&]() -> Engine::Routine {
        co_await op;
        order.push_back("routine");
    };
    host->StartCoroutine(body());
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->progress(), 0.0f);
    app.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"loaded Menu 0", "routine"}));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    g_journal = nullptr;
}

class Listener : public Engine::Component {
public:
    int calls = 0;
    void OnPing() { ++calls; }
};

TEST(Events, SnapshotOrderDuplicatesAndOwnerLifetime) {
    Testing::TestApp app;
    Engine::Event<> ping;
    std::vector<int> order;
    int lateToken = 0;
    ping.Add([&] {
        order.push_back(1);
        // The guard adds the third handler once; without it each later raise would add another.
        if (lateToken == 0) lateToken = ping.Add([&] { order.push_back(3); });  // joins from the next raise on
    });
    ping.Add([&] { order.push_back(2); });
    ping.Raise();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    ping.Raise();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 3}));
    ping.Remove(lateToken);

    auto* l = GameObject::Create("l")->AddComponent<Listener>();
    ping.Add(l, &Listener::OnPing);
    ping.Add(l, &Listener::OnPing);
    ping.Raise();
    EXPECT_EQ(l->calls, 2) << "a handler added twice is called twice";
    ping.Remove(l, &Listener::OnPing);
    ping.Raise();
    EXPECT_EQ(l->calls, 3) << "remove takes away one registration";
    Engine::Object::DestroyImmediate(l->gameObject());
    ping.Raise();  // must not call the destroyed listener (ASan would see it)
    // The two plain handlers from the start remain; the listener's last registration went with its
    // owner.
    EXPECT_EQ(ping.Count(), 2u);
}

}  // namespace

namespace {

// Notes when the app tells its systems that a scene was built.
class BuiltProbe : public Engine::FrameSystem {
public:
    explicit BuiltProbe(std::vector<std::string>* journal) : journal_(journal) {}
    void SceneBuilt() override { journal_->push_back("system.SceneBuilt"); }

private:
    std::vector<std::string>* journal_;
};

TEST(Scenes, SystemsHearOfANewSceneAfterItsCreationAndBeforeItsStart) {
    std::vector<std::string> journal;  // outlives the app
    Testing::TestApp app;
    app.app().AddSystem(std::make_unique<BuiltProbe>(&journal));
    SceneManager::Register("Probe", 5, [&] { GameObject::Create("thing")->AddComponent<Testing::Recorder>(&journal, "thing"); });
    SceneManager::sceneLoaded().Add([&](Engine::Scene) { journal.push_back("loaded"); });
    SceneManager::LoadSceneAsync("Probe");
    // A single Step covers the whole list: the object is created, the systems and then the
    // listeners hear of the scene, and Start still falls in the same frame.
    app.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"thing.Awake", "thing.OnEnable", "system.SceneBuilt", "loaded", "thing.Start"}));
}

}  // namespace

namespace {

// On disable, destroys a sibling root and makes new roots: the unload must cope with both.
class Meddler : public Engine::Component {
public:
    Engine::Ref<GameObject> victim;

protected:
    void OnDisable() override {
        // This happens while the unload is under way, so a position in the root list held across
        // the callback may no longer be valid.
        if (victim) Engine::Object::DestroyImmediate(victim.get());
        for (int i = 0; i < 8; ++i) GameObject::Create("late root");
    }
};

TEST(Scenes, UnloadSurvivesCallbacksThatAddAndRemoveRoots) {
    Testing::TestApp app;
    SceneManager::Register("Busy", 7, [] {
        GameObject* a = GameObject::Create("a");
        GameObject* b = GameObject::Create("b");
        GameObject::Create("c");
        // The first root destroys the second, and c was made after both: that c is gone in the end
        // shows the unload went on past the change.
        a->AddComponent<Meddler>()->victim = b;
    });
    SceneManager::Register("Quiet", 8, [] { GameObject::Create("quiet"); });
    SceneManager::LoadSceneAsync("Busy");
    app.Step(2);
    SceneManager::LoadSceneAsync("Quiet");
    app.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Quiet");
    // Roots made during the unload must not outlast the scene being left.
    EXPECT_EQ(GameObject::Find("late root"), nullptr);
    EXPECT_EQ(GameObject::Find("c"), nullptr);
    EXPECT_NE(GameObject::Find("quiet"), nullptr);
}

// Starts a routine as soon as it is enabled and notes the frames.
class EarlyStarter : public Engine::Component {
public:
    std::vector<int>* frames = nullptr;

protected:
    void OnEnable() override { StartCoroutine(Body()); }

private:
    Engine::Routine Body() {
        frames->push_back(Engine::Time::frameCount());
        co_await Engine::NextFrame{};
        frames->push_back(Engine::Time::frameCount());
    }
};

TEST(Scenes, AWaitIssuedWhileASceneIsBuiltResumesInTheNextFrame) {
    std::vector<int> frames;  // outlives the app
    Testing::TestApp app;
    // Setting frames after AddComponent works because OnEnable waits until the builder is done. On
    // an active object outside such a pass, OnEnable would run inside AddComponent and find a null
    // pointer.
    SceneManager::Register("Early", 9, [&] { GameObject::Create("e")->AddComponent<EarlyStarter>()->frames = &frames; });
    SceneManager::LoadSceneAsync("Early");
    app.Step();
    ASSERT_EQ(frames.size(), 1u) << "the first frame builds the scene; its wait must not end in the same frame";
    app.Step();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST(Events, RemovalDuringARaiseTakesEffectFromTheNextRaise) {
    Engine::Event<> e;
    int laterCalls = 0;
    int token = 0;
    // Captures token by reference because it gets its value only on the next line. In the first
    // raise the removed handler still runs; in the second, the same Remove finds nothing left to
    // take away.
    e.Add([&] { e.Remove(token); });
    token = e.Add([&] { ++laterCalls; });
    e.Raise();
    EXPECT_EQ(laterCalls, 1);
    e.Raise();
    EXPECT_EQ(laterCalls, 1);
}

}  // namespace
