#include <gtest/gtest.h>

#include "engine/object/Instantiate.h"
#include "engine/object/World.h"
#include "tests/engine/core/support/Recorder.h"
#include "tests/support/TestApp.h"

using Engine::GameObject;
using Testing::Recorder;
using Journal = std::vector<std::string>;

namespace {

struct LifecycleCase {
    const char* name;
    bool createActive;
    bool enableComponent;
    Journal afterCreate;
    Journal afterFirstFrame;
};

class LifecycleTable : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTable, CallsArriveInEngineOrder) {
    const LifecycleCase& c = GetParam();
    Journal j;  // outlives the app, whose teardown still writes to it
    Testing::TestApp app;
    {
        // Set up as a scene or template would be, then created as a whole.
        Engine::ConstructionScope scope;
        GameObject* go = GameObject::Create("obj");
        if (!c.createActive) go->SetActive(false);
        auto* r = go->AddComponent<Recorder>(&j, "r");
        if (!c.enableComponent) r->setEnabled(false);
    }
    EXPECT_EQ(j, c.afterCreate);
    j.clear();
    app.Step();
    EXPECT_EQ(j, c.afterFirstFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Objects, LifecycleTable,
    ::testing::Values(
        // An active object gets Awake and OnEnable at once, Start in the next frame.
        LifecycleCase{"Active", true, true, {"r.Awake", "r.OnEnable"}, {"r.Start"}},
        // An inactive object gets nothing until it is first shown.
        LifecycleCase{"Inactive", false, true, {}, {}},
        // A disabled component still wakes, but is never enabled or started.
        LifecycleCase{"ActiveDisabled", true, false, {"r.Awake"}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Lifecycle, AddingToAnActiveObjectWakesAndEnablesAtOnce) {
    Journal j;  // outlives the app, whose teardown still writes to it
    Testing::TestApp app;
    GameObject::Create("obj")->AddComponent<Recorder>(&j, "r")->setEnabled(false);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.OnDisable"}));
}

TEST(Lifecycle, FirstActivationWakesThenEnablesAndStartsNextFrame) {
    Journal j;  // outlives the app, whose teardown still writes to it
    Testing::TestApp app;
    GameObject* go = GameObject::Create("obj");
    go->SetActive(false);
    go->AddComponent<Recorder>(&j, "r");
    app.Step();
    EXPECT_TRUE(j.empty());
    go->SetActive(true);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable"}));
    go->SetActive(false);
    go->SetActive(true);
    app.Step();
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable", "r.Start"}));
}

TEST(Lifecycle, StartNeverRunsForNeverEnabledComponentAndNoUpdateBeforeStart) {
    Journal j;  // outlives the app, whose teardown still writes to it
    Testing::TestApp app;
    Recorder* r = nullptr;
    {
        Engine::ConstructionScope scope;
        r = GameObject::Create("obj")->AddComponent<Recorder>(&j, "r");
        r->recordUpdates = true;
        r->setEnabled(false);
    }
    app.Step(3, 0.001);  // short frames: no fixed step falls due
    EXPECT_EQ(j, (Journal{"r.Awake"}));
    r->setEnabled(true);
    app.Step(1, 0.001);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST(Lifecycle, ConstructionRunsPassInExecutionOrderThenHierarchyOrder) {
    Journal j;  // outlives the app, whose teardown still writes to it
    Testing::TestApp app;
    {
        Engine::ConstructionScope scope;
        GameObject* a = GameObject::Create("a");
        GameObject* b = GameObject::Create("b", a->transform());
        b->AddComponent<Recorder>(&j, "b0");
        a->AddComponent<Recorder>(&j, "a0");
        a->AddComponent<Recorder>(&j, "aEarly", -100);
        GameObject* hidden = GameObject::Create("hidden", a->transform());
        hidden->SetActive(false);
        hidden->AddComponent<Recorder>(&j, "hidden");
        EXPECT_TRUE(j.empty());
    }
    EXPECT_EQ(j, (Journal{"aEarly.Awake", "aEarly.OnEnable", "a0.Awake", "a0.OnEnable", "b0.Awake", "b0.OnEnable"}));
}

TEST(Lifecycle, DeactivationDisablesParentFirstThenChildren) {
    Journal j;  // outlives the app, whose teardown still writes to it
    Testing::TestApp app;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    a->AddComponent<Recorder>(&j, "a");
    b->AddComponent<Recorder>(&j, "b");
    j.clear();
    a->SetActive(false);
    EXPECT_EQ(j, (Journal{"a.OnDisable", "b.OnDisable"}));
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_TRUE(b->activeSelf());
}

// Destroys its own object when created; later components of that object must get nothing.
class SelfDestroyer : public Engine::Component {
protected:
    void Awake() override { Destroy(gameObject()); }
};

TEST(Lifecycle, DestroyDuringCreationPassCancelsPendingCallsOfTheObject) {
    Journal j;  // outlives the app, whose teardown still writes to it
    Testing::TestApp app;
    Engine::Ref<GameObject> ref;
    {
        Engine::ConstructionScope scope;
        GameObject* go = GameObject::Create("dup");
        go->AddComponent<SelfDestroyer>();
        go->AddComponent<Recorder>(&j, "later");
        GameObject::Create("child", go->transform())->AddComponent<Recorder>(&j, "child");
        ref = go;
    }
    EXPECT_TRUE(ref.isAlive());  // destroy is deferred to the end of the frame
    app.Step();
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(ref.isAlive());
}

TEST(Lifecycle, DestroyIsDeferredAndRefsReadNullAfterwards) {
    Journal j;  // outlives the app, whose teardown still writes to it
    Testing::TestApp app;
    GameObject* go = GameObject::Create("obj");
    Engine::Ref<Recorder> comp = go->AddComponent<Recorder>(&j, "r");
    Engine::Ref<GameObject> obj = go;
    Engine::Ref<Engine::Component> asBase = comp;
    app.Step();
    j.clear();
    Engine::Object::Destroy(go);
    EXPECT_TRUE(comp.isAlive());
    EXPECT_EQ(comp->gameObject(), go);
    app.Step();
    EXPECT_EQ(j, (Journal{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(comp);
    EXPECT_FALSE(obj);
    EXPECT_TRUE(asBase == nullptr);
    // A new object must not revive the old handles, even if it reuses the slot.
    GameObject* again = GameObject::Create("again");
    again->AddComponent<Recorder>(&j, "r2");
    EXPECT_EQ(comp.get(), nullptr);
    EXPECT_EQ(obj.get(), nullptr);
}

TEST(Lifecycle, DestroyingComponentAloneKeepsTheObject) {
    Journal j;  // outlives the app, whose teardown still writes to it
    Testing::TestApp app;
    GameObject* go = GameObject::Create("obj");
    Engine::Ref<Recorder> r = go->AddComponent<Recorder>(&j, "r");
    Engine::Object::DestroyImmediate(r.get());
    EXPECT_FALSE(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnDestroy"}));
}

TEST(Lifecycle, HandlesFromAnEarlierRunReadNull) {
    Engine::Ref<GameObject> stale;
    {
        Testing::TestApp first;
        stale = GameObject::Create("first");
    }
    Testing::TestApp second;
    for (int i = 0; i < 8; ++i) GameObject::Create("filler");
    EXPECT_EQ(stale.get(), nullptr);
}

TEST(Lifecycle, UpdatesFollowExecutionOrderAndApplicationPauseReachesEnabledComponents) {
    Journal j;  // outlives the app, whose teardown still writes to it
    Testing::TestApp app;
    GameObject* go = GameObject::Create("obj");
    auto* late = go->AddComponent<Recorder>(&j, "late", 10);
    auto* early = go->AddComponent<Recorder>(&j, "early", -10);
    auto* off = go->AddComponent<Recorder>(&j, "off");
    off->setEnabled(false);
    app.Step();
    j.clear();
    late->recordUpdates = early->recordUpdates = true;
    app.Step(1, 0.02);
    EXPECT_EQ(j, (Journal{"early.FixedUpdate", "late.FixedUpdate", "early.Update", "late.Update", "early.LateUpdate",
                          "late.LateUpdate"}));
    j.clear();
    late->recordUpdates = early->recordUpdates = false;
    app.app().SetApplicationPaused(true);
    app.Step();
    EXPECT_EQ(j, (Journal{"early.Pause", "late.Pause"}));
}

// Holds a handle to its sibling so cloning must point it at the copy.
class Linker : public Engine::Cloneable<Linker> {
public:
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Engine::GameObject> outside;
    int value = 0;
    void RemapReferences(const Engine::CloneContext& ctx) override {
        ctx.Remap(target);
        ctx.Remap(outside);
    }
};

TEST(Instantiate, CloneRemapsHandlesInsideTheSubtreeAndKeepsOutsideOnes) {
    Testing::TestApp app;
    GameObject* elsewhere = GameObject::Create("elsewhere");
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    child->transform()->setLocalPosition({1, 2, 0});
    auto* link = root->AddComponent<Linker>();
    link->target = child;
    link->outside = elsewhere;
    link->value = 7;
    GameObject* copy = Engine::Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "root(Clone)");
    auto* copiedLink = copy->GetComponent<Linker>();
    ASSERT_NE(copiedLink, nullptr);
    EXPECT_EQ(copiedLink->value, 7);
    ASSERT_EQ(copy->transform()->childCount(), 1);
    EXPECT_EQ(copiedLink->target.get(), copy->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(copiedLink->outside.get(), elsewhere);
    EXPECT_EQ(copy->transform()->GetChild(0)->localPosition(), (Engine::Vector3{1, 2, 0}));
}

TEST(Instantiate, FactoryResultIsCreatedInsideTheCall) {
    Journal j;  // outlives the app, whose teardown still writes to it
    Testing::TestApp app;
    Engine::Prefabs::Register("Thing", [&](Engine::Transform* parent) {
        GameObject* go = GameObject::Create("Thing", parent);
        go->AddComponent<Recorder>(&j, "thing");
        return go;
    });
    GameObject* go = Engine::Prefabs::Instantiate("Thing");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(j, (Journal{"thing.Awake", "thing.OnEnable"}));
    EXPECT_EQ(Engine::Prefabs::Instantiate("Missing"), nullptr);
}

}  // namespace
