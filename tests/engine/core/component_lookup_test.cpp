#include <gtest/gtest.h>

#include <vector>

#include "engine/object/ComponentSelection.h"
#include "engine/object/ComponentType.h"
#include "engine/object/GameObject.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Engine;

// An interface a component takes beside Component, so that it sits at an offset inside the
// object: a lookup that took the Component's address for it would hand out a wrong pointer.
class Scored {
public:
    virtual ~Scored() = default;
    virtual int score() const = 0;
    int padding[3] = {};
};

class Plain : public Component {};
class ScoredPart : public Component, public Scored {
public:
    explicit ScoredPart(int s = 0) : s_(s) {}
    int score() const override { return s_; }

private:
    int s_;
};
class Bonus : public ScoredPart {
public:
    Bonus() : ScoredPart(100) {}
};

// Lookups by type give what dynamic_cast gives, for every component of the object, the first
// time a class is met and every time after, whatever order the classes are met in.
TEST(ComponentLookup, CastsAgreeWithDynamicCastForBasesInterfacesAndStrangers) {
    Testing::TestApp app;
    auto* a = GameObject::Create("a");
    a->AddComponent<Plain>();
    a->AddComponent<ScoredPart>(7);
    a->AddComponent<Bonus>();
    auto* b = GameObject::Create("b");
    b->AddComponent<Bonus>();
    b->AddComponent<Plain>();
    for (int pass = 0; pass < 2; ++pass) {
        for (const GameObject* o : {a, b}) {
            for (const auto& c : o->components()) {
                EXPECT_EQ(ComponentType::Cast<Scored>(c.get()), dynamic_cast<Scored*>(c.get()));
                EXPECT_EQ(ComponentType::Cast<ScoredPart>(c.get()), dynamic_cast<ScoredPart*>(c.get()));
                EXPECT_EQ(ComponentType::Cast<Bonus>(c.get()), dynamic_cast<Bonus*>(c.get()));
                EXPECT_EQ(ComponentType::Cast<Plain>(c.get()), dynamic_cast<Plain*>(c.get()));
                const Component* constant = c.get();
                EXPECT_EQ(ComponentType::Cast<Scored>(constant), dynamic_cast<const Scored*>(constant));
            }
        }
    }
    EXPECT_EQ(ComponentType::Cast<Scored>(static_cast<Component*>(nullptr)), nullptr);
    ASSERT_NE(a->GetComponent<Scored>(), nullptr);
    EXPECT_EQ(a->GetComponent<Scored>()->score(), 7);
    EXPECT_EQ(b->GetComponent<Scored>()->score(), 100);
    std::vector<int> scores;
    for (const Scored* s : a->GetComponents<Scored>()) scores.push_back(s->score());
    EXPECT_EQ(scores, (std::vector<int>{7, 100}));
}

bool IsScored(Component* c) { return ComponentType::Cast<Scored>(c) != nullptr; }

// A selection follows the world: what is added or destroyed shows in it once the order changes,
// and nothing destroyed is ever handed out (ASan would see the read).
TEST(ComponentLookup, ASelectionFollowsAddedAndDestroyedComponents) {
    Testing::TestApp app;
    ComponentSelection scored(&IsScored);
    auto* a = GameObject::Create("a");
    a->AddComponent<ScoredPart>(1);
    a->AddComponent<Plain>();
    EXPECT_EQ(scored.Current().size(), 1u);
    auto* b = GameObject::Create("b");
    auto* bonus = b->AddComponent<Bonus>();
    ASSERT_EQ(scored.Current().size(), 2u);
    EXPECT_EQ(ComponentType::Cast<Scored>(scored.Current()[1])->score(), 100);
    Object::Destroy(bonus);
    app.Step();
    ASSERT_EQ(scored.Current().size(), 1u);
    EXPECT_EQ(ComponentType::Cast<Scored>(scored.Current()[0])->score(), 1);
    Object::DestroyImmediate(a);
    EXPECT_TRUE(scored.Current().empty());
}

}  // namespace
