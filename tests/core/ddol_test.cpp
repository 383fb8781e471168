/*
 * Checks two ways of keeping a single object: DDOL, which lets the first object of a name live on
 * and removes later ones, and BaseManager, which records the first component of a type as its
 * Instance. A probe component writes its lifecycle calls to a journal, so a test can tell whether
 * a copy ran any code before it went. DDOL remembers names even after their object is gone, so
 * each test here uses a name of its own.
 */
#include "core/DDOL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BaseManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "tests/support/TestApp.h"

namespace {

using Kovra::Verivi::DDOL;

class Probe : public Engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }

private:
    // Calls are dropped while no journal is set.
    void Note(const char* what) {
        if (journal) journal->push_back(label + ":" + what);
    }
};

// Builds an object as a scene does: all components in place before any of them wakes.
Engine::GameObject* MakeKept(const std::string& name, std::vector<std::string>* journal, const std::string& label,
                             int inactiveChildren = 0) {
    auto& world = Engine::World::Current();
    world.BeginConstruction();
    auto* go = Engine::GameObject::Create(name);
    // Waking waits for EndConstruction, so the journal and label set below are in place when Awake
    // notes its first entry.
    auto* probe = go->AddComponent<Probe>();
    probe->journal = journal;
    probe->label = label;
    go->AddComponent<DDOL>();
    for (int i = 0; i < inactiveChildren; ++i) {
        auto* child = Engine::GameObject::Create(name + "/child" + std::to_string(i), go->transform());
        child->SetActive(false);
    }
    world.EndConstruction();
    return go;
}

TEST(KeepAlive, FirstOfANameSurvivesAndWakesItsChildren) {
    std::vector<std::string> journal;
    Testing::TestApp app;
    auto* first = MakeKept("KeepAliveA", &journal, "first", 2);
    app.Step();
    EXPECT_EQ(first->sceneHandle(), Engine::World::Current().keepAliveScene());
    // MakeKept switched the children off, so they are active now only because the kept object
    // turned them on.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(first->transform()->GetChild(i)->gameObject()->activeSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"first:awake", "first:enable", "first:start"}));
}

TEST(KeepAlive, LaterCopyGoesBeforeDoingAnything) {
    std::vector<std::string> journal;
    Testing::TestApp app;
    MakeKept("KeepAliveB", &journal, "first");
    app.Step();
    journal.clear();
    // A Ref can be asked whether its object still lives, which the plain pointer could not answer
    // after the copy is destroyed.
    const Engine::Ref<Engine::GameObject> copy(MakeKept("KeepAliveB", &journal, "copy"));
    app.Step();
    EXPECT_FALSE(copy.isAlive());
    EXPECT_TRUE(journal.empty());
}

TEST(KeepAlive, NameStaysTakenAfterTheFirstWasDestroyed) {
    std::vector<std::string> journal;
    Testing::TestApp app;
    auto* first = MakeKept("KeepAliveC", &journal, "first");
    app.Step();
    Engine::Object::DestroyImmediate(first);
    journal.clear();
    const Engine::Ref<Engine::GameObject> copy(MakeKept("KeepAliveC", &journal, "copy"));
    app.Step();
    EXPECT_FALSE(copy.isAlive());
    EXPECT_TRUE(journal.empty());
    // The refused copy must not add its name a second time.
    EXPECT_EQ(std::count(DDOL::objs().begin(), DDOL::objs().end(), "KeepAliveC"), 1);
}

// The class passes itself to the base template, so it gets an Instance of its own type.
class SampleManager : public Kovra::Verivi::BaseManager<SampleManager> {};

TEST(BaseManagerTest, FirstObjectBecomesTheInstance) {
    Testing::TestApp app;
    auto* first = Engine::GameObject::Create("m1")->AddComponent<SampleManager>();
    Engine::GameObject::Create("m2")->AddComponent<SampleManager>();
    EXPECT_EQ(SampleManager::Instance.get(), first);
    Engine::Object::DestroyImmediate(first->gameObject());
    // The second component does not take over when the first goes; Instance stays empty until a
    // new one is added.
    EXPECT_FALSE(SampleManager::Instance.isAlive());
    auto* third = Engine::GameObject::Create("m3")->AddComponent<SampleManager>();
    EXPECT_EQ(SampleManager::Instance.get(), third);
}

}  // namespace
