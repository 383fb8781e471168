/*
 * Tests a striker's placement, aiming and shot against a small scene assembled in code. The base
 * fixture wires a game, a seat, a player and a striker, and tests then place coins, drive the
 * striker or its trajectory line, step the app through the animations and read the resulting
 * fields. A shot ends in a recording physics model, so its force and direction can be compared
 * exactly. Placement is measured along a baseline 5.2 wide, and the same ratio of that width links
 * the striker, the aim action and the slider. Derived fixtures add the placement slider, or walls
 * and pockets for the predicted path. Global instances set by a test or fixture have to be cleared
 * again before the scene goes away.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "board/match/PlayerTeam.h"
#include "board/physics/BasePhysicsSystem.h"
#include "board/physics/PhysicsManager.h"
#include "board/player/ActionHandler.h"
#include "board/player/BasePlayer.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/player/StrikerButton.h"
#include "board/player/StrikerPrefab.h"
#include "board/player/Trajectory.h"
#include "board/table/Coin.h"
#include "board/table/VeriviHole.h"
#include "board/views/GameplayUIManager.h"
#include "core/EventManager.h"
#include "core/GamePlaySpritesUtilityManager.h"
#include "core/assets/AssetManager.h"
#include "engine/object/GameObject.h"
#include "engine/query2d/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "flow/GameManager.h"
#include "inventory/records/StrikerAndPucksManager.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using Engine::Vector3;
namespace Physics = kovra::Verivi2D::Physics;

// CreateStriker receives these four numbers in this order, and the coins, pockets and walls made
// here are put on the same layers. Change a number in one place and the striker's queries would
// look on a layer where the test objects are not.
constexpr int kPuck = 8, kStrikerLayer = 9, kHole = 10, kBorder = 11;

// Counts presses and releases without calling the base handlers, so a press in a test starts no
// aiming of its own.
class AimAction : public StrikerAimAction {
public:
    int downs = 0, ups = 0;
    void InputManager_onPointerDown() override { ++downs; }
    void InputManager_onPointerUp() override { ++ups; }
};

// Counts how often the striker asks for its input actions to be hooked up or dropped. The
// overrides do not call the base, so the counts are their whole effect.
class Player : public BasePlayer {
public:
    int registers = 0, deregisters = 0;
    void RegisterStrikerActions() override { ++registers; }
    void DeregisterStrikerActions() override { ++deregisters; }
};

// Passes the hit on to the base model and keeps what it was given.
class RecordingModel : public Physics::BasePhysicsSystem {
public:
    float force = 0.0f;
    Vector3 direction;
    // Lets a test tell a shot that was dropped from one that arrived: rejected power values must
    // leave this at 0.
    int hits = 0;
    void AddStrikerForce(float f, Vector3 d, Physics::Rigidbody& body) override {
        force = f;
        direction = d;
        ++hits;
        BasePhysicsSystem::AddStrikerForce(f, d, body);
    }
};

// A front seat with its baseline at y = −3.4 from x = −2.6 to 2.6, a striker from its template,
// and coins placed by each test.
struct StrikerFixture : ::testing::Test {
    BaseVeriviGame game;
    BaseGameMode* mode = nullptr;  // a match against the computer, the person in seat 0
    // Declared before the physics manager, which points at it. Members are destroyed in reverse
    // order, so the app goes first, then the manager, then this model.
    RecordingModel model;
    std::unique_ptr<Physics::PhysicsManager> physics;
    std::unique_ptr<Testing::TestApp> app;
    Striker* striker = nullptr;
    Trajectory* line = nullptr;
    Player* player = nullptr;
    AimAction* aim = nullptr;
    PlayerSide* side = nullptr;

    // Builds from the outside in: the app before the scene objects, the game manager and mode
    // before the player, and the player's side and action handler before the striker. Init comes
    // last because it is handed a player that already has all of these, including its link back to
    // the striker.
    void SetUp() override {
        physics = std::make_unique<Physics::PhysicsManager>();
        model.strikerMass = 1.0f;
        model.puckMass = 1.0f;
        // The limits give the scale from power to force: 2 + power × 18, so power 0 gives 2, 0.7
        // gives 14.6 and 1 gives 20.
        model.strikerForceLowerLimit = 2.0f;
        model.strikerForceUpperLimit = 20.0f;
        model.velocityOfStrikerToBePocketed = 3.0f;
        physics->physicsSystem = &model;
        app = std::make_unique<Testing::TestApp>();
        auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        GameManager::Instance = manager;
        manager->currentVeriviGame = &game;
        mode = Engine::GameObject::Create("GameMode")->AddComponent<BaseGameMode>();
        mode->gameMode = GameMode::OFFLINE_AI;
        manager->currentGameMode = mode;
        auto* sideObject = Engine::GameObject::Create("Side");
        side = sideObject->AddComponent<PlayerSide>();
        side->type = PlayerSideType::FRONT;
        // The two ends fix the ratio used throughout: ratio = (x + 2.6) / 5.2. The left end is 0,
        // the centre 0.5, x = 1.3 is 0.75 and the right end is 1.
        side->left = Child("Left", sideObject, {-2.6f, -3.4f, 0})->transform();
        side->right = Child("Right", sideObject, {2.6f, -3.4f, 0})->transform();
        auto* playerObject = Engine::GameObject::Create("Player");
        player = playerObject->AddComponent<Player>();
        player->side = side;
        auto* handler = playerObject->AddComponent<ActionHandler>();
        aim = playerObject->AddComponent<AimAction>();
        handler->strikerAimAction = aim;
        player->actionHandler = handler;
        striker = CreateStriker(nullptr, {kPuck, kStrikerLayer, kHole, kBorder});
        line = striker->trajectory.get();
        player->striker = striker;
        striker->Init(player);
    }

    // The instance is static and outlives the fixture, so it is cleared while the app and its
    // objects still exist. Otherwise the next test would start with a reference to a manager from
    // this one.
    void TearDown() override { GameManager::Instance.reset(); }

    // The position is local, so it equals the board position just while the parent sits unrotated
    // and unscaled at the origin, as the side object does here.
    static Engine::GameObject* Child(const std::string& name, Engine::GameObject* parent, Vector3 at) {
        auto* go = Engine::GameObject::Create(name, parent->transform());
        go->transform()->setLocalPosition(at);
        return go;
    }

    // Gives the coin both a collider on the coin layer, which the placement check and the aim
    // casts can find, and a Coin component whose type decides the warning colour. The type
    // defaults to B, the opponent's colour in the warning test.
    Coin* AddCoin(Vector3 at, CoinType type = CoinType::B) {
        auto* go = Engine::GameObject::Create("Coin");
        go->setLayer(kPuck);
        go->transform()->setPosition(at);
        go->AddComponent<Engine::CircleCollider2D>()->radius = Coin::RADIUS;
        auto* coin = go->AddComponent<Coin>();
        coin->type = type;
        return coin;
    }

    // Coins that block every spot from the centre out to step `free` − 1 on both sides.
    void BlockUpTo(int free) {
        for (int i = 0; i < free; ++i) {
            const float t = static_cast<float>(i) / 20.0f;
            AddCoin({-2.6f * t, -3.4f, 0});
            if (i > 0) AddCoin({2.6f * t, -3.4f, 0});
        }
    }
};

// Candidates lie 2.6 / 20 = 0.13 apart. Step 2 is 0.26 from the centre and about 0.61 from the
// coin, which is too close. Step 3 is 0.39 out and about 0.67 from the coin, which is enough. Both
// sides are equally free there, so x = −0.39 shows that the left one is tried first.
TEST_F(StrikerFixture, FreeSpotWalkTriesTheLeftCandidateOfAStepFirst) {
    // Centre, steps 1 and 2 blocked; step 3 free on both sides.
    // One coin 0.55 above the centre reaches the spots out to 2/20 either side, not 3/20.
    AddCoin({0, -2.85f, 0});
    const Vector3 spot = striker->GetValidPosition();
    EXPECT_FLOAT_EQ(spot.x, 0.0f + (-2.6f - 0.0f) * (3.0f / 20.0f));
    EXPECT_FLOAT_EQ(spot.y, -3.4f);
    EXPECT_TRUE(striker->IsPositionValid(spot));
}

TEST_F(StrikerFixture, EveryCandidateBlockedFallsBackToTheCentreShownInvalid) {
    // Puts a coin on each of the 41 candidates, the centre and 20 steps to either side. The centre
    // gets two, which changes nothing for the check.
    for (int i = 0; i <= 20; ++i) {
        AddCoin({-2.6f * i / 20.0f, -3.4f, 0});
        AddCoin({2.6f * i / 20.0f, -3.4f, 0});
    }
    const Vector3 spot = striker->GetValidPosition();
    EXPECT_EQ(spot, (Vector3{0.0f, -3.4f, 0.0f}));
    // Shows the striker away from the centre first, so that the refused move to the centre below
    // is a real change of place and the half-transparent disc comes from that call.
    striker->Show(Vector3{2.0f, -3.4f, 0});
    app->Step(20);  // the ring's fade-in of the show has ended
    EXPECT_FALSE(striker->SetStrikerIfPositionValid(spot));
    EXPECT_FLOAT_EQ(striker->mySpriteRenderer->color().a, 0.5f);
    app->Step(10);
    EXPECT_TRUE(Striker::IsEqualTo(striker->normalCircle->color(), Striker::RING_INVALID));
    // The nearest-spot form falls back to the spot it is given.
    Vector3 pos{1.0f, -3.4f, 0};
    // The first argument is overwritten with the result and the second is the fallback. A fallback
    // far off the board cannot be mistaken for a candidate on the baseline.
    striker->GetNearestPosition(pos, {9.0f, 9.0f, 0});
    EXPECT_EQ(pos, (Vector3{9.0f, 9.0f, 0}));
}

// The coin is 0.3 from the centre, well inside the blocking distance. Switching its object off is
// enough to free the spot, with no need to destroy it or step the app.
TEST_F(StrikerFixture, ASpotIsFreeAgainOnceTheCoinLeavesPlay) {
    Coin* coin = AddCoin({0.3f, -3.4f, 0});
    EXPECT_FALSE(striker->IsPositionValid({0, -3.4f, 0}));
    coin->gameObject()->SetActive(false);
    EXPECT_TRUE(striker->IsPositionValid({0, -3.4f, 0}));
}

// One loop runs both forms. With a change of turn the striker starts far below the baseline and
// its object is switched off after hiding; without one it stays near the baseline and its object
// remains active.
TEST_F(StrikerFixture, SlideInFromBehindTheBaselineOnlyWhenTheTurnChanges) {
    for (bool changes : {true, false}) {
        SCOPED_TRACE(changes);
        game.nextTurnData.isChangeTurn = changes;
        striker->transform()->setPosition({1.0f, -3.4f, 0});
        striker->Show(nullptr, true);
        EXPECT_TRUE(striker->isEnabled);
        // Two frames are few enough to catch the slide near its start, where the two forms still
        // differ clearly: below −7 against above −3.5.
        app->Step(2);
        const Vector3 early = striker->transform()->position();
        if (changes) EXPECT_LT(early.y, -7.0f);
        else EXPECT_GT(early.y, -3.5f);
        // After 0.75 seconds both forms have come to rest on exactly the centre, although the
        // striker stood at x = 1.0 before. Passing no spot with the second argument true means
        // that it is centred again.
        app->StepSeconds(0.5 + 0.25);
        EXPECT_EQ(striker->transform()->position(), (Vector3{0.0f, -3.4f, 0.0f}));
        EXPECT_TRUE(striker->gameObject()->activeSelf());
        striker->Hide();
        EXPECT_FALSE(striker->isEnabled);
        app->StepSeconds(0.6);
        EXPECT_EQ(striker->gameObject()->activeSelf(), !changes);
        // Puts back the object that the first pass left switched off, so both passes start alike.
        striker->gameObject()->SetActive(true);
    }
    // One registration for each Show and one removal for each Hide over the two passes, whether or
    // not the turn changed.
    EXPECT_EQ(player->registers, 2);
    EXPECT_EQ(player->deregisters, 2);
}

struct PullCase {
    const char* name;
    Vector3 pointer;  // relative to the striker at (0, −3.4)
    float power;
    float angle;
};

// Joins the striker scene to a table of pulls, so each row runs as its own test with a freshly
// built scene.
class PullTable : public StrikerFixture, public ::testing::WithParamInterface<PullCase> {};

// Power is (distance − 0.4) / 2 held between 0 and 1. A pull of 1.4 gives 0.5, 2.4 gives 1, and
// 0.1 would be negative and becomes 0. The angle is 0 when the pointer is straight below the
// striker and 90 when it is to the right, which sends the shot left.
TEST_P(PullTable, PowerAndAngleOfAPull) {
    const PullCase& c = GetParam();
    striker->transform()->setPosition({0, -3.4f, 0});
    const Vector3 pointer = Vector3{0, -3.4f, 0} + c.pointer;
    line->SetTrajectoryAt(pointer);
    EXPECT_NEAR(line->GetPowerAmount(), c.power, 1e-6f);
    EXPECT_NEAR(line->GetAngle(), c.angle, 1e-3f);
    // The guide is drawn from the smallest usable power upwards, with the limit itself included.
    EXPECT_EQ(line->trajactoryImages->activeSelf(), c.power >= line->minPowerOffset);
}

INSTANTIATE_TEST_SUITE_P(Pulls, PullTable,
                         ::testing::Values(PullCase{"AtPowerZeroDistance", {0, -0.4f, 0}, 0.0f, 0.0f},
                                           PullCase{"Slack", {0, -0.1f, 0}, 0.0f, 0.0f},
                                           PullCase{"HalfStraightUp", {0, -1.4f, 0}, 0.5f, 0.0f},
                                           PullCase{"BeyondFull", {0, -5.0f, 0}, 1.0f, 0.0f},
                                           PullCase{"AlongBaselineRight", {1.4f, 0, 0}, 0.5f, 90.0f},
                                           PullCase{"AlongBaselineLeft", {-2.4f, 0, 0}, 1.0f, 270.0f}),
                         [](const ::testing::TestParamInfo<PullCase>& p) { return std::string(p.param.name); });

// Two angle readings exist and must not be mixed. The form without an argument gives 90 for a
// pointer on the right, while the form that takes a direction measures the shot clockwise from
// straight up, so the same shot to the left is 270.
TEST_F(StrikerFixture, ShotToTheSeatsLeftReadsClockwiseAs270AndBotFormsRoundTrip) {
    striker->transform()->setPosition({0, -3.4f, 0});
    line->SetCurrentMousePos({1.4f, -3.4f, 0});
    line->SetTrajectoryAt({1.4f, -3.4f, 0});
    EXPECT_NEAR(line->GetAngle(), 90.0f, 1e-3f);
    EXPECT_NEAR(line->GetAngle(line->GetDirectionOfTrajactory()), 270.0f, 1e-3f);
    for (float angle : {0.0f, 30.0f, 90.0f, 135.0f, 270.0f, 315.0f}) {
        SCOPED_TRACE(angle);
        // The angle form has to invert the direction reading: setting 30 degrees at power 0.6 must
        // read back as 30 and 0.6, to within float rounding. The direction form below is given 1.3
        // to show that the power is capped at 1.
        line->SetTrajactoryFromDirectionAndPowerValue(angle, 0.6f);
        EXPECT_NEAR(line->GetPowerAmount(), 0.6f, 1e-5f);
        EXPECT_NEAR(line->GetAngle(line->GetDirectionOfTrajactory()), angle, 2e-3f);
        line->SetTrajactoryFromDirectionAndPowerValue(line->GetDirection(angle), 1.3f);
        EXPECT_FLOAT_EQ(line->GetPowerAmount(), 1.0f);
    }
}

// The guide turns by 0.75 of the finger's change, taken the short way round. From −90 to −50 is 40
// degrees, so it adds 30 and reaches −60. From 170 to −170 is 20 degrees and not −340, so it adds
// 15 and reaches 185. The stored angle is not folded back into ±180.
TEST_F(StrikerFixture, GuideTurnsThreeQuartersOfTheFingerWithoutAJumpAcross180) {
    const Vector3 c{0, 0, 0};
    const auto at = [](float deg, float r) {
        const float a = deg * 0.017453292f;
        return Vector3{r * std::cos(a), r * std::sin(a), 0};
    };
    struct Turn {
        float from, to, expected;
    } turns[] = {{-90.0f, -50.0f, -60.0f}, {170.0f, -170.0f, 185.0f}, {-170.0f, 170.0f, -185.0f}};
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.from);
        line->isDraggingStarted = true;
        // Clearing this makes the next call take its point as the starting angle, so no turn is
        // carried over from the row before. The result of that first call is not needed.
        line->isInitialized = false;
        line->SlowedPoint(at(t.from, 2.0f), c, 0.75f);
        const Vector3 p = line->SlowedPoint(at(t.to, 2.0f), c, 0.75f);
        EXPECT_NEAR(line->previousSlowAngle, t.expected, 1e-3f);
        // Slowing changes the angle alone: the point keeps the finger's distance from the centre,
        // and with it the power of the pull.
        EXPECT_NEAR(p.magnitude(), 2.0f, 1e-5f);
    }
}

// My team holds type A, so a B coin on the line is the opponent's. The first row turns the guide
// red, and each of the others changes one condition: the coin is mine, it is the king, it is not
// my turn, or the variant is free style.
TEST_F(StrikerFixture, WarningColourOnlyForAnOpponentsCoinOnMyTurnOutsideFreeStyle) {
    PlayerTeam mine;
    mine.coinType = CoinType::A;
    mode->myTeam = &mine;
    mode->players = {player};
    striker->transform()->setPosition({0, -3.4f, 0});
    Coin* coin = AddCoin({0, 0, 0}, CoinType::B);
    struct Case {
        CoinType type;
        bool myTurn;
        VeriviGame variant;
        bool red;
    } cases[] = {{CoinType::B, true, VeriviGame::BLACK_AND_WHITE, true},
                 {CoinType::A, true, VeriviGame::BLACK_AND_WHITE, false},
                 {CoinType::KING, true, VeriviGame::BLACK_AND_WHITE, false},
                 {CoinType::B, false, VeriviGame::BLACK_AND_WHITE, false},
                 {CoinType::B, true, VeriviGame::FREE_STYLE, false}};
    for (const Case& c : cases) {
        // Starts each row from white, so a red left by an earlier row cannot pass for a new
        // warning.
        line->dottedLineTransformSpriteRenderer->setColor(Engine::Color::white());
        coin->type = c.type;
        player->isMyTurn = c.myTurn;
        game.veriviGame = c.variant;
        line->SetCurrentMousePos({0, -5.0f, 0});
        // The pointer is 1.6 below the striker, which gives power 0.6 and a line straight up the
        // board through the coin at the origin.
        line->SetTrajectoryAt({0, -5.0f, 0});
        EXPECT_EQ(Striker::IsEqualTo(line->dottedLineTransformSpriteRenderer->color(), Trajectory::WARNING), c.red)
            << static_cast<int>(c.type) << c.myTurn;
    }
}

// Ratio 0.25 is x = −2.6 + 1.3 = −1.3, where the striker already stands. The pointer lies (0.4,
// −1.5) from there, so the shot runs the opposite way, (−0.4, 1.5) scaled to length 1, or about
// (−0.258, 0.966).
TEST_F(StrikerFixture, HitHandsTheModelGoldenForceAndDirectionFromTheRatioSpot) {
    aim->currentRatio = 0.25f;
    striker->transform()->setPosition({-1.3f, -3.4f, 0});
    line->SetCurrentMousePos({-0.9f, -4.9f, 0});
    // The force comes from the power passed in and not from the pull on screen. The pull is about
    // 1.55 long and would give a power near 0.58, while 0.7 gives the expected force of 14.6.
    striker->HitStriker(0.7f);
    ASSERT_EQ(model.hits, 1);
    // Compares bit patterns instead of using a tolerance. Reordering the arithmetic in the force
    // or the direction can change the last bit and fail this test even when the result looks the
    // same.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(model.force), std::bit_cast<std::uint32_t>(2.0f + 0.7f * 18.0f));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(model.direction.x), 0xbe83ec5cu) << std::hex << std::bit_cast<std::uint32_t>(model.direction.x);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(model.direction.y), 0x3f775b2du) << std::hex << std::bit_cast<std::uint32_t>(model.direction.y);
    EXPECT_EQ(striker->transform()->position(), (Vector3{-2.6f + 5.2f * 0.25f, -3.4f, 0}));
    EXPECT_FALSE(striker->myRigidbody->rigidbody.isDefault);
    EXPECT_EQ(physics->FixedStepsSinceHit(), 0);
    EXPECT_FALSE(line->isTrajactoryUpdateOn);
}

// Covers a value below the range, one above it and one that is not a number. The last fails every
// ordered comparison, so a check written as "reject if below 0 or above 1" alone would let it
// through.
TEST_F(StrikerFixture, ValuesFromOutsideAreDroppedWhenNotFiniteOrOutOfRange) {
    striker->transform()->setPosition({0, -3.4f, 0});
    for (float bad : {-0.1f, 1.5f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_FALSE(striker->SetStrikerFromRemoteRatio(bad));
        striker->HitStriker(bad);
        // Scaled by 100, the pointer's x becomes −10, 150 or not a number, so the first two are
        // finite but far off the board.
        EXPECT_FALSE(line->SetRemoteTrajectoryAt({bad * 100.0f, 0, 0}));
    }
    EXPECT_EQ(model.hits, 0);
    EXPECT_EQ(striker->transform()->position(), (Vector3{0, -3.4f, 0}));
    // The upper end of the range is still accepted, and it moves the striker and the aim ratio
    // together.
    EXPECT_TRUE(striker->SetStrikerFromRemoteRatio(1.0f));
    EXPECT_EQ(striker->transform()->position(), (Vector3{2.6f, -3.4f, 0}));
    EXPECT_FLOAT_EQ(aim->currentRatio, 1.0f);
}

// The index is a static value set apart from the event, so each step sets it first and then raises
// the update that makes the striker read it.
TEST_F(StrikerFixture, SpriteFollowsThePickedIndexWhenThePickerRaisesItsUpdate) {
    auto* assets = Engine::GameObject::Create("Assets")->AddComponent<AssetManager>();
    AssetManager::Instance = assets;
    const auto first = Engine::Sprite::Create(nullptr), second = Engine::Sprite::Create(nullptr);
    assets->strikerSpritesList = {first, second};
    GamePlaySpritesUtilityManager::strikerIndex = 1;
    EventManager::RaiseOnStrikerSpriteUpdate();
    EXPECT_EQ(striker->mySpriteRenderer->sprite(), second);
    GamePlaySpritesUtilityManager::strikerIndex = 0;
    EventManager::RaiseOnStrikerSpriteUpdate();
    EXPECT_EQ(striker->mySpriteRenderer->sprite(), first);
    // An index the list lacks leaves the disc as it is.
    GamePlaySpritesUtilityManager::strikerIndex = 7;
    EventManager::RaiseOnStrikerSpriteUpdate();
    EXPECT_EQ(striker->mySpriteRenderer->sprite(), first);
    AssetManager::Instance.reset();
}

// The rows separate the conditions: 1 has an entry but is standard, 3 is epic but has no entry, 4
// has two entries of which the first is used, and 99 is not in the catalogue at all. A lookup that
// finds nothing adds no child.
TEST_F(StrikerFixture, OnlyAStrikerAboveStandardWithAnEntryGetsItsEffectUnderTheDisc) {
    auto* catalogue = Engine::GameObject::Create("Catalogue")->AddComponent<StrikerAndPucksManager>();
    auto* holder = Engine::GameObject::Create("Templates");
    // Keeps the templates under an inactive parent, so they are not live in the scene themselves
    // while copies of them are tested.
    holder->SetActive(false);
    const auto effect = [&](const std::string& name) { return Engine::GameObject::Create(name, holder->transform()); };
    for (auto [id, rarity] : {std::pair{1, RarityType::STANDARD}, std::pair{2, RarityType::RARE}, std::pair{3, RarityType::EPIC},
                              std::pair{4, RarityType::EPIC}}) {
        StrikerInfo info;
        info.itemId = id;
        info.rarityType = rarity;
        catalogue->strikerData.strikerInfos.push_back(info);
    }
    catalogue->strikerEffects = {{1, effect("Standard")}, {2, effect("Sparks")}, {4, effect("First")}, {4, effect("Second")}};
    struct Case {
        int id;
        const char* made;
    } cases[] = {{1, nullptr}, {2, "Sparks"}, {3, nullptr}, {4, "First"}, {99, nullptr}};
    Engine::Transform* disc = striker->mySpriteRenderer->transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Counted afresh in each pass because effects made by earlier rows stay under the disc.
        // The old count is also the index of the newly added last child.
        const int children = disc->childCount();
        striker->InstantiateMyEffect(c.id);
        ASSERT_EQ(disc->childCount(), children + (c.made != nullptr ? 1 : 0));
        if (c.made != nullptr) {
            EXPECT_NE(disc->GetChild(children)->gameObject()->name().find(c.made), std::string::npos);
        }
    }
    // The catalogue's default aim length is the line's length before the stats set it.
    catalogue->strikerData.defaultAimLength = 3.25f;
    striker->SetDefaultValues();
    EXPECT_FLOAT_EQ(line->dottedLineTransformSpriteRenderer->size().y, 3.25f);
    StrikerAndPucksManager::Instance.reset();
}

// A placement slider that the striker follows when the player lets go of it.
struct SliderFixture : StrikerFixture {
    StrikerPowerView* view = nullptr;
    void SetUp() override {
        // The base set-up has to run first, since it creates the app in which the objects below
        // are made.
        StrikerFixture::SetUp();
        auto* go = Engine::GameObject::Create("GameplayUI");
        auto* ui = go->AddComponent<GameplayUIManager>();
        ui->gameplayView = go->AddComponent<GameplayView>();
        view = go->AddComponent<StrikerPowerView>();
        ui->gameplayView->strikerPowerView = view;
        GameplayUIManager::Instance = ui;
    }
    // Undoes the set-up in reverse: the slider's global instance goes first, then the game
    // manager's.
    void TearDown() override {
        GameplayUIManager::Instance.reset();
        StrikerFixture::TearDown();
    }
};

// The striker is refused at x = 1.3, ratio 0.75, because a coin lies there. Letting go then starts
// a slide to the free spot nearest to where it stands, not to the one nearest the centre.
TEST_F(SliderFixture, LettingGoOnAnInvalidSpotSlidesToAFreeSpotWithTheHandleFollowing) {
    striker->ShowWithoutAnimation();
    AddCoin({1.3f, -3.4f, 0});
    EXPECT_FALSE(striker->SetStrikerIfPositionValid({1.3f, -3.4f, 0}));
    view->onSliderChangeOver.Raise();
    app->Step(3);
    const Vector3 midway = striker->transform()->position();
    EXPECT_NE(midway, (Vector3{1.3f, -3.4f, 0}));
    // Checked part of the way through, so the handle has to follow the striker frame by frame and
    // not jump to its end value.
    EXPECT_FLOAT_EQ(view->value, (midway.x + 2.6f) / 5.2f);
    app->StepSeconds(0.3);
    const Vector3 free = striker->GetValidPosition({1.3f, -3.4f, 0});
    EXPECT_EQ(striker->transform()->position(), free);
    EXPECT_TRUE(striker->IsMyPositionValid());
    EXPECT_FLOAT_EQ(view->value, (free.x + 2.6f) / 5.2f);
    EXPECT_FLOAT_EQ(aim->currentRatio, (free.x + 2.6f) / 5.2f);
    // On a free spot letting go moves nothing; once hidden the striker no longer listens.
    view->value = 0.9f;
    // The handle is set to 0.9 without moving the striker. Had letting go started a slide from
    // this free spot, the handle would have been written over.
    view->onSliderChangeOver.Raise();
    app->Step(20);
    EXPECT_EQ(striker->transform()->position(), free);
    EXPECT_FLOAT_EQ(view->value, 0.9f);
    striker->Hide();
    EXPECT_EQ(view->onSliderChangeOver.Count(), 0u);
}

// The coin is to the right of the centre, so the left side clears sooner. At step 5, for example,
// x = −0.65 is 0.75 from the coin while x = 0.65 is only 0.55 from it.
TEST_F(SliderFixture, ShowWithoutAnimationTakesTheSpotNearestTheCentreAtOnce) {
    AddCoin({0.1f, -3.4f, 0});
    striker->transform()->setPosition({2.0f, -3.4f, 0});
    striker->ShowWithoutAnimation();
    const Vector3 expected = striker->GetValidPosition();
    EXPECT_EQ(striker->transform()->position(), expected);
    EXPECT_LT(expected.x, 0.0f);  // the left candidate of the first free step
    EXPECT_TRUE(striker->gameObject()->activeSelf());
    EXPECT_TRUE(striker->isEnabled);
    EXPECT_TRUE(striker->shadowSprite->gameObject()->activeSelf());
    EXPECT_TRUE(striker->myRigidbody->collider.isActive);
    EXPECT_TRUE(line->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(striker->mySpriteRenderer->color().a, 1.0f);
    EXPECT_FLOAT_EQ(aim->currentRatio, (expected.x + 2.6f) / 5.2f);
    // One listener and one registration: showing must subscribe once, or letting go of the slider
    // would be handled twice.
    EXPECT_EQ(view->onSliderChangeOver.Count(), 1u);
    EXPECT_EQ(player->registers, 1);
}

// With the second argument false the striker is not centred, and the aim ratio is still brought up
// to date: (1.7 + 2.6) / 5.2, about 0.83. The coin 0.4 above the spot makes the recheck fail.
TEST_F(StrikerFixture, ShowKeepingTheSpotOnlyTurnsTheDiscUprightAndRechecksIt) {
    game.nextTurnData.isChangeTurn = false;
    striker->gameObject()->SetActive(true);
    striker->transform()->setPosition({1.7f, -3.4f, 0});
    striker->transformVisual->setLocalEulerAngles({0, 0, 33.0f});
    AddCoin({1.7f, -3.0f, 0});
    striker->Show(nullptr, false);
    app->StepSeconds(0.8);
    EXPECT_EQ(striker->transform()->position(), (Vector3{1.7f, -3.4f, 0}));
    EXPECT_FLOAT_EQ(striker->transformVisual->localEulerAngles().z, 0.0f);
    EXPECT_FLOAT_EQ(aim->currentRatio, (1.7f + 2.6f) / 5.2f);
    // The spot is taken, so the settled striker shows it.
    EXPECT_FLOAT_EQ(striker->mySpriteRenderer->color().a, 0.5f);
    EXPECT_FALSE(striker->lastValidState);
}

TEST_F(StrikerFixture, RingFeedbackThatHasNothingToShowStartsNothing) {
    striker->Show(Vector3{0, -3.4f, 0});
    app->Step(20);
    // Validity already shown: no routine and no colour change.
    striker->normalCircle->setColor({1.0f, 1.0f, 1.0f, 0.6f});
    striker->OnStrikerPlaceChange(true, true);
    EXPECT_FALSE(striker->circleColorCoroutine);
    app->Step(10);
    EXPECT_TRUE(Striker::IsEqualTo(striker->normalCircle->color(), {1.0f, 1.0f, 1.0f, 0.6f}));
    // An aim drag from a taken spot does not fade the ring.
    AddCoin({0.2f, -3.4f, 0});
    striker->normalCircle->setColor(Engine::Color::white());
    // The coin is 0.2 from the striker, so its spot counts as taken and the ring has to stay fully
    // visible.
    striker->CircleOnDrag();
    EXPECT_FALSE(striker->circleCoroutine);
    app->Step(20);
    EXPECT_FLOAT_EQ(striker->normalCircle->color().a, 1.0f);
}

TEST_F(StrikerFixture, ButtonHandsPressAndReleaseOnOnlyWhileInteractable) {
    Engine::PointerEventData event;
    StrikerButton* button = striker->strikerButton.get();
    for (bool interactable : {false, true}) {
        SCOPED_TRACE(interactable);
        button->isInteractable = interactable;
        // The counters run on across both passes, so each pass compares against the values it
        // started with.
        const int downs = aim->downs, ups = aim->ups;
        button->OnPointerDown(event);
        button->OnPointerUp(event);
        EXPECT_EQ(aim->downs - downs, interactable ? 1 : 0);
        EXPECT_EQ(aim->ups - ups, interactable ? 1 : 0);
    }
}

// A small board: walls at ±5, a pocket at the top-left corner.
struct PathFixture : StrikerFixture {
    VeriviHole* topLeft = nullptr;
    VeriviHole* topRight = nullptr;
    void SetUp() override {
        StrikerFixture::SetUp();
        // Each row is x, y, width and height. A wall centred at 5.5 and 1 thick has its inner face
        // at 5.0, and a length of 12 closes the corners.
        const float walls[4][4] = {{5.5f, 0, 1, 12}, {0, 5.5f, 12, 1}, {-5.5f, 0, 1, 12}, {0, -5.5f, 12, 1}};
        for (const auto& w : walls) {
            auto* go = Engine::GameObject::Create("Wall");
            go->setLayer(kBorder);
            go->transform()->setPosition({w[0], w[1], 0});
            go->AddComponent<Engine::BoxCollider2D>()->size = {w[2], w[3]};
        }
        topLeft = AddPocket({-4.6f, 4.6f, 0}, VeriviHoleType::TOP_LEFT);
        topRight = AddPocket({4.6f, 4.6f, 0}, VeriviHoleType::TOP_RIGHT);
        line->SetAimGuideState(true);
        striker->transform()->setPosition({0, -3.4f, 0});
    }
    VeriviHole* AddPocket(Vector3 at, VeriviHoleType type) {
        auto* go = Engine::GameObject::Create("Hole");
        go->setLayer(kHole);
        go->transform()->setPosition(at);
        go->AddComponent<Engine::CircleCollider2D>()->radius = 0.3f;
        auto* hole = go->AddComponent<VeriviHole>();
        hole->veriviHoleType = type;
        // The highlight object starts switched off, so a pocket counts as lit only after an aim
        // has switched it on.
        auto* effect = Engine::GameObject::Create("AimAssist", go->transform());
        effect->SetActive(false);
        hole->aimAssistEffect = effect;
        return hole;
    }
    bool Lit(VeriviHole* hole) const { return hole->aimAssistEffect->activeSelf(); }
    // Aims so that the striker's cast touches a coin at `coin` on the line of centres towards `towards`.
    void AimThrough(Vector3 coin, Vector3 towards, float power) {
        // To send a coin along c, the striker's centre must be behind it on that line at contact,
        // one coin radius plus the cast radius away. Aiming from the striker at that point makes
        // the cast touch the coin there. The vector is not scaled to length 1, as the power is
        // passed separately.
        const Vector3 c = (towards - coin).normalized();
        const Vector3 contactCentre = coin - c * (Coin::RADIUS + Trajectory::STRIKER_CAST_RADIUS);
        const Vector3 s = striker->transform()->position();
        line->SetTrajactoryFromDirectionAndPowerValue(contactCentre - s, power);
    }
};

// The coin and the pocket lie on one diagonal with nothing between them, so the coin's path
// reaches the pocket. Power scales the coin's leg alone: at 0.5 it is half as long, while the
// striker's leg up to the coin keeps its length.
TEST_F(PathFixture, LoneCoinBeforeAPocketLightsItAndAHalfPowerPathIsHalfAsLong) {
    const Vector3 coin{-2.0f, 2.0f, 0};
    AddCoin(coin);
    AimThrough(coin, {-4.6f, 4.6f, 0}, 1.0f);
    EXPECT_TRUE(Lit(topLeft));
    EXPECT_TRUE(Striker::IsEqualTo(line->guideLast->color(), Trajectory::POCKET_PREDICTED));
    EXPECT_TRUE(line->targetTrajectoryParent->gameObject()->activeSelf());
    EXPECT_FALSE(line->guideOne->gameObject()->activeSelf());
    // guideTwo ends at the ghost 0.3 short of the contact point.
    const Vector3 s = striker->transform()->position();
    const Vector3 contact = line->targetTrajectoryParent->position();
    EXPECT_NEAR(line->guideTwo->size().y, (contact - s).magnitude() - 0.3f, 1e-4f);
    const float full = line->guideLast->size().y;
    const float strikerLeg = line->guideTwo->size().y;
    AimThrough(coin, {-4.6f, 4.6f, 0}, 0.5f);
    EXPECT_NEAR(line->guideLast->size().y, full * 0.5f, 1e-3f);
    EXPECT_NEAR(line->guideTwo->size().y, strikerLeg, 1e-5f);
}

TEST_F(PathFixture, SecondCoinInTheWayEndsThePathAtItsGhostWithNoHighlight) {
    const Vector3 coin{-2.0f, 2.0f, 0};
    AddCoin(coin);
    // Lies on the same diagonal between the first coin and the pocket, so it stops the predicted
    // path before the pocket is reached.
    AddCoin({-3.3f, 3.3f, 0});
    AimThrough(coin, {-4.6f, 4.6f, 0}, 1.0f);
    EXPECT_FALSE(Lit(topLeft));
    EXPECT_TRUE(Striker::IsEqualTo(line->guideLast->color(), Engine::Color::white()));
    EXPECT_TRUE(line->circleThree->gameObject()->activeSelf());
    EXPECT_LT((line->circleThree->position() - Vector3{-3.3f, 3.3f, 0}).magnitude(), 0.8f);
}

TEST_F(PathFixture, MovingTheAimHandsTheHighlightToTheOtherPocket) {
    const Vector3 left{-2.0f, 2.0f, 0}, right{2.0f, 2.0f, 0};
    AddCoin(left);
    AddCoin(right);
    AimThrough(left, {-4.6f, 4.6f, 0}, 1.0f);
    EXPECT_TRUE(Lit(topLeft));
    AimThrough(right, {4.6f, 4.6f, 0}, 1.0f);
    EXPECT_FALSE(Lit(topLeft));
    EXPECT_TRUE(Lit(topRight));
    // Aiming at the striker's own position is a pull of length 0, hence no power and no path, and
    // the lit pocket has to go dark.
    line->SetTrajectoryAt(striker->transform()->position());
    EXPECT_FALSE(Lit(topRight));
}

// With a cast radius of 0.35 the striker's centre turns at x = 4.65. The ghost lies 0.35 further
// along the 45 degree path, at about 4.90, and the second leg stops at y of about 4.79 below the
// top wall.
TEST_F(PathFixture, BankWithNothingOnTheReboundEndsShortOfTheSecondWall) {
    line->SetTrajactoryFromDirectionAndPowerValue(Vector3{1.0f, 1.0f, 0}, 1.0f);
    EXPECT_TRUE(line->guideOne->gameObject()->activeSelf());
    EXPECT_FALSE(line->targetTrajectoryParent->gameObject()->activeSelf());
    EXPECT_FALSE(Lit(topLeft) || Lit(topRight));
    // The bank ghost sits a further striker radius along the incoming path; the second leg ends
    // 0.3 short of the top wall.
    const Vector3 bank = line->circleOne->position();
    EXPECT_NEAR(bank.x, 5.0f - 0.35f + 0.35f * 0.70710677f, 1e-3f);
    EXPECT_NEAR(line->circleTwo->position().y, 5.0f - 0.3f * 0.70710677f, 0.05f);
}

TEST_F(PathFixture, BankWithACoinOnTheReboundDrawsBothLegsThenTheCoinsPath) {
    // Aimed at the right wall at 45 degrees, the rebound runs up and to the left.
    const Vector3 s = striker->transform()->position();
    const Vector3 d = Vector3{1.0f, 1.0f, 0}.normalized();
    // Distance along the aim at which the cast circle touches the right wall. Dividing by d.x
    // turns the horizontal gap of 4.65 into a path length of about 6.58.
    const float toWall = (5.0f - Trajectory::STRIKER_CAST_RADIUS - s.x) / d.x;
    const Vector3 bankCentre = s + d * toWall;
    // The wall is vertical, so the rebound flips x and keeps y. The coin is placed 2.5 along it,
    // which puts it squarely in the way of the second leg.
    const Vector3 rebound{-d.x, d.y, 0};
    const Vector3 coin = bankCentre + rebound * 2.5f;
    AddCoin(coin);
    line->SetTrajactoryFromDirectionAndPowerValue(d, 1.0f);
    EXPECT_TRUE(line->guideOne->gameObject()->activeSelf());
    EXPECT_TRUE(line->circleOne->gameObject()->activeSelf());
    EXPECT_TRUE(line->targetTrajectoryParent->gameObject()->activeSelf());
    EXPECT_TRUE(line->circleThree->gameObject()->activeSelf());
    const Vector3 bank = line->circleOne->position();
    EXPECT_NEAR(bank.x, 5.0f - 0.35f + 0.35f * 0.70710677f, 1e-3f);
    EXPECT_NEAR(line->guideOne->size().y, (bank - s).magnitude(), 1e-4f);
    // The second leg ends at the ghost 0.3 short of the contact on the coin.
    const Vector3 contact = line->targetTrajectoryParent->position();
    // The parent of the coin's path sits at the contact point, which is one coin radius from the
    // coin's centre. The looser tolerance allows for the error gathered over a cast and a rebound.
    EXPECT_NEAR((contact - coin).magnitude(), Coin::RADIUS, 0.02f);
    EXPECT_NEAR(line->guideTwo->size().y, (contact - bank).magnitude() - 0.3f, 1e-3f);
    EXPECT_NEAR((line->coinCircleTransform->position() - coin).magnitude(), 0.0f, 1e-4f);
    EXPECT_FALSE(Lit(topLeft) || Lit(topRight));
}

}  // namespace
