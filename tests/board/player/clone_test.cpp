/*
 * Checks that Instantiate gives a striker or a player a full copy of its own: the same component
 * types in the same hierarchy, the authored values, and handles that point into the copy instead
 * of back at the template. A test builds a template under the fixture's holder and calls Copy,
 * which also records both subtrees as sets of object addresses. ExpectInCopy then looks a handle's
 * target up in those sets, so it means nothing before Copy has run. The last test covers a
 * component type that the copy must drop.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "board/player/AIPlayer.h"
#include "board/player/ActionHandler.h"
#include "board/player/OfflinePlayer.h"
#include "board/player/PlayerPrefab.h"
#include "board/player/Striker.h"
#include "board/player/StrikerButton.h"
#include "board/player/StrikerPrefab.h"
#include "board/player/Trajectory.h"
#include "board/table/PhysicsBody.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/object/World.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using kovra::Verivi2D::Physics::PhysicsBody;

// Every object of a subtree: the game objects, their transforms and their components.
void Collect(const Engine::GameObject* go, std::set<const Engine::Object*>& out) {
    // The transform has no insert of its own, so a handle to a transform can be found later only
    // if components() lists it.
    out.insert(go);
    for (const auto& c : go->components()) out.insert(c.get());
    for (const auto& child : go->children()) Collect(child.get(), out);
}

// The component types of a subtree, object by object in hierarchy order; the root is unnamed, as
// a copy's root is renamed.
void Shape(const Engine::GameObject* go, std::vector<std::string>& out) {
    // The name is left out only while out is empty, which holds for the root alone because a row
    // is pushed before the children are visited. typeid of the dereferenced component gives its
    // run-time type, so a derived component copied as its base would change the row.
    std::string row = (out.empty() ? std::string() : go->name()) + ":";
    for (const auto& c : go->components()) row += std::string(" ") + typeid(*c).name();
    out.push_back(row);
    for (const auto& child : go->children()) Shape(child.get(), out);
}

// Has to start from an empty list, or the root would be written with its name and a template would
// not match its renamed copy.
std::vector<std::string> ShapeOf(const Engine::GameObject* go) {
    std::vector<std::string> out;
    Shape(go, out);
    return out;
}

// The two sets grow with each Copy and are not cleared between calls; gtest builds a fresh fixture
// for each test, so they start empty.
struct CloneFixture : ::testing::Test {
    Testing::TestApp app;
    Engine::GameObject* holder = nullptr;
    std::set<const Engine::Object*> original;
    std::set<const Engine::Object*> copy;

    void SetUp() override {
        Engine::ConstructionScope scope;
        // Template and copy both become children of this inactive object. As siblings, neither
        // subtree contains the other, which keeps the sets original and copy apart.
        holder = Engine::GameObject::Create("Templates");
        holder->SetActive(false);
    }
    Engine::GameObject* Copy(const Engine::GameObject* templ) {
        Engine::GameObject* c = Engine::Instantiate(templ, holder->transform());
        Collect(templ, original);
        Collect(c, copy);
        return c;
    }
    // A handle of the copy that must lead to an object of the copy.
    void ExpectInCopy(const Engine::Object* target, const char* what) {
        SCOPED_TRACE(what);
        ASSERT_NE(target, nullptr);
        // A target missing from the copy fails the first check; if it is still the template's
        // object, the second fails as well. A target in neither set fails only the first.
        EXPECT_TRUE(copy.count(target) == 1) << "leads outside the copy";
        EXPECT_TRUE(original.count(target) == 0) << "leads into the template";
    }
};

TEST_F(CloneFixture, ACopiedStrikerHasEveryComponentAndItsHandlesLeadIntoTheCopy) {
    Striker* templ = CreateStriker(holder->transform(), {8, 9, 10, 11});
    // Changed after the striker is built, so the copy can match only by reading the live template,
    // not by being built the same way again.
    templ->maxVelocityOfPocket = 3.5f;
    templ->lowerPowerLimit = 2.0f;
    Engine::GameObject* c = Copy(templ->gameObject());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(ShapeOf(c), ShapeOf(templ->gameObject()));
    EXPECT_EQ(c->layer(), templ->gameObject()->layer());

    Striker* s = c->GetComponent<Striker>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->maskCoin, templ->maskCoin);
    EXPECT_FLOAT_EQ(s->maxVelocityOfPocket, 3.5f);
    EXPECT_FLOAT_EQ(s->lowerPowerLimit, 2.0f);
    ExpectInCopy(s->mySpriteRenderer.get(), "mySpriteRenderer");
    ExpectInCopy(s->trajectory.get(), "trajectory");
    ExpectInCopy(s->transformVisual.get(), "transformVisual");
    ExpectInCopy(s->strikerButton.get(), "strikerButton");
    ExpectInCopy(s->myRigidbody.get(), "myRigidbody");
    ExpectInCopy(s->normalCircle.get(), "normalCircle");
    ExpectInCopy(s->shadowSprite.get(), "shadowSprite");
    ExpectInCopy(s->strikerButton->myStriker.get(), "button's striker");
    // Being somewhere in the copy is not enough here: the button has to lead back to this very
    // striker.
    EXPECT_EQ(s->strikerButton->myStriker.get(), s);

    // The body's parts belong to the copy and keep the authored values.
    PhysicsBody& body = *s->myRigidbody;
    const PhysicsBody& from = *templ->myRigidbody;
    // Both parts refer back to the body that owns them. A plain member-by-member copy would leave
    // them referring to the template's body, and the address would differ. The cast gives both
    // sides the same base type before the addresses are compared.
    EXPECT_EQ(&body.rigidbody.gameObject(), static_cast<kovra::Verivi2D::Physics::PhysicsObject*>(&body));
    EXPECT_EQ(&body.collider.gameObject(), static_cast<kovra::Verivi2D::Physics::PhysicsObject*>(&body));
    EXPECT_TRUE(body.rigidbody.isStriker);
    EXPECT_EQ(body.collider.stepIndex, 19);
    EXPECT_FLOAT_EQ(body.rigidbody.mass, from.rigidbody.mass);
    EXPECT_FLOAT_EQ(body.collider.colliderRadious, from.collider.colliderRadious);
    EXPECT_FLOAT_EQ(body.rigidbody.coefficientOfDynamicFriction, from.rigidbody.coefficientOfDynamicFriction);

    Trajectory& line = *s->trajectory;
    EXPECT_FLOAT_EQ(line.minPowerOffset, templ->trajectory->minPowerOffset);
    EXPECT_EQ(line.maskHole, templ->trajectory->maskHole);
    ExpectInCopy(line.myStriker.get(), "line's striker");
    EXPECT_EQ(line.myStriker.get(), s);
    // Each handle is paired with a label that ExpectInCopy puts in the trace, so a failure in the
    // loop names the handle.
    const std::pair<const Engine::Object*, const char*> parts[] = {
        {line.trajactoryImages.get(), "trajactoryImages"},
        {line.mainLineSpriteParent.get(), "mainLineSpriteParent"},
        {line.mainLineLong.get(), "mainLineLong"},
        {line.triangle.get(), "triangle"},
        {line.newWaveObject.get(), "newWaveObject"},
        {line.dottedLineTransformSpriteRenderer.get(), "dottedLine"},
        {line.circleSprite.get(), "circleSprite"},
        {line.blackDots.get(), "blackDots"},
        {line.lineSprite.get(), "lineSprite"},
        {line.triangleSprite.get(), "triangleSprite"},
        {line.leftCornerSprite.get(), "leftCornerSprite"},
        {line.rightCornerSprite.get(), "rightCornerSprite"},
        {line.targetTrajectoryParent.get(), "targetTrajectoryParent"},
        {line.coinCircleTransform.get(), "coinCircleTransform"},
        {line.guideLast.get(), "guideLast"},
        {line.guideLastArrows.get(), "guideLastArrows"},
        {line.guideOne.get(), "guideOne"},
        {line.guideOneArrows.get(), "guideOneArrows"},
        {line.guideTwo.get(), "guideTwo"},
        {line.guideTwoArrows.get(), "guideTwoArrows"},
        {line.circleOne.get(), "circleOne"},
        {line.circleTwo.get(), "circleTwo"},
        {line.circleThree.get(), "circleThree"},
    };
    for (const auto& [target, what] : parts) ExpectInCopy(target, what);
}

// A player template as the player manager holds it: the shell with its handler and three actions.
template <class Player>
Engine::GameObject* PlayerTemplate(Engine::Transform* parent) {
    Engine::ConstructionScope scope;
    Engine::GameObject* go = Engine::GameObject::Create("Player", parent);
    AddPlayerWithActions<Player>(*go)->index = 1;
    return go;
}

template <class Player>
class PlayerCloneTest : public CloneFixture {};
using Players = ::testing::Types<OfflinePlayer, AIPlayer>;
// The test below runs once for each listed type. The fixture's base depends on the type parameter
// there, which is why inherited members are reached through this->.
TYPED_TEST_SUITE(PlayerCloneTest, Players);

TYPED_TEST(PlayerCloneTest, ACopiedPlayerHasEveryComponentAndItsHandlesLeadIntoTheCopy) {
    Engine::GameObject* templ = PlayerTemplate<TypeParam>(this->holder->transform());
    Engine::GameObject* c = this->Copy(templ);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(ShapeOf(c), ShapeOf(templ));
    auto* player = c->GetComponent<TypeParam>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->index, 1);
    this->ExpectInCopy(player->actionHandler.get(), "player's handler");
    ActionHandler& handler = *player->actionHandler;
    EXPECT_EQ(handler.player.get(), player);
    // The typed handles have to name the very components that sit on the copy's root, the same
    // ones a lookup by type finds.
    EXPECT_EQ(handler.nullAction.get(), c->GetComponent<NullAction>());
    EXPECT_EQ(handler.strikerAimAction.get(), c->GetComponent<StrikerAimAction>());
    EXPECT_EQ(handler.strikerPowerAction.get(), c->GetComponent<StrikerPowerAction>());
    this->ExpectInCopy(handler.currentAction.get(), "current action");
    // Checked before the loop, as an empty list would pass it without a single action being looked
    // at.
    ASSERT_EQ(handler.actions.size(), 3u);
    for (const auto& a : handler.actions) {
        this->ExpectInCopy(a.get(), "listed action");
        this->ExpectInCopy(a->actionHandler.get(), "action's handler");
    }
}

// A class derived from a copyable action without a copy of its own is left out rather than copied
// as its base, which would lose what it adds.
class UncopiedAim : public StrikerAimAction {};

TEST_F(CloneFixture, ADerivedActionWithoutItsOwnCopyIsLeftOutNotSliced) {
    Engine::GameObject* templ = nullptr;
    {
        // The inner block ends the construction scope before the copy is taken, as returning from
        // PlayerTemplate does for the other player templates.
        Engine::ConstructionScope scope;
        templ = Engine::GameObject::Create("Player", holder->transform());
        templ->AddComponent<UncopiedAim>();
    }
    Engine::GameObject* c = Copy(templ);
    ASSERT_NE(c, nullptr);
    // An action sliced down to its base would be found by this lookup, so null shows that nothing
    // was put in its place.
    EXPECT_EQ(c->GetComponent<StrikerAimAction>(), nullptr);
}

}  // namespace
