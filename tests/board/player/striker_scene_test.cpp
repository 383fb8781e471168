/*
 * Plays a striker shot through the whole scene: scripted pointer input reaches the disc, the aim
 * line follows the drag, and the release sends the striker into the coins. The fixture builds the
 * interface, a manager with rules and mode, and then the board. TakeFrontSeat wires a player, its
 * handler and the sling action to the front striker. The sling passes presses and releases on to
 * the trajectory and the striker, so the shooting test drives the shot by input alone. A second
 * test checks how the strikers wait before a game starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/physics/PhysicsModelAssets.h"
#include "board/player/ActionHandler.h"
#include "board/player/BasePlayer.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/player/StrikerButton.h"
#include "board/player/Trajectory.h"
#include "board/table/BoardPrefabs.h"
#include "board/table/Coin.h"
#include "board/table/PhysicsBody.h"
#include "board/table/ShippedCoinPositions.h"
#include "board/table/Verivi.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/InterfaceSystems.h"
#include "flow/GameManager.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using Engine::Vector2;
using Engine::Vector3;

// Stands in for the person's aim action, doing what the aim line's calling order of a human shot
// asks of it: a press on the disc starts following, the release stops it and shoots when the pull
// reached the smallest power.
class SlingAim : public StrikerAimAction {
public:
    Striker* striker = nullptr;
    // Stays below zero until a release, so a test can tell a missing release from a pull without
    // power.
    float releasedPower = -1.0f;
    void InputManager_onPointerDown() override {
        striker->trajectory->EnableTrajactory();
        striker->CircleOnDrag();
    }
    void InputManager_onPointerUp() override {
        Trajectory& line = *striker->trajectory;
        line.DisableTrajactory();
        striker->OnDragRelease();
        // Read after the line has been switched off, so the trajectory has to keep its last power
        // past DisableTrajactory. It is stored even when the pull is too weak to shoot, and a pull
        // of exactly the smallest power does shoot.
        releasedPower = line.GetPowerAmount();
        if (releasedPower >= line.minPowerOffset) striker->HitStriker(releasedPower);
    }
};

// The gameplay scene's board with the interface systems, and the front seat's striker given to a
// player whose aim action is the sling above.
struct StrikerSceneFixture : ::testing::Test {
    BaseVeriviGame game;
    BaseGameMode* mode = nullptr;  // two players on one phone
    std::unique_ptr<Testing::TestApp> app;
    std::unique_ptr<Testing::ScriptedInput> input;
    Verivi* board = nullptr;
    Striker* striker = nullptr;
    SlingAim* aim = nullptr;
    Engine::Camera* camera = nullptr;

    void SetUp() override {
        app = std::make_unique<Testing::TestApp>();
        Engine::InstallInterface(app->app());
        // Has to match the camera's pixel size set below, or a point from Screen would not land on
        // the same spot for the input.
        Engine::Input::SetScreenSize({1080, 1920});
        input = std::make_unique<Testing::ScriptedInput>();
        auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        GameManager::Instance = manager;
        manager->currentVeriviGame = &game;
        mode = Engine::GameObject::Create("GameMode")->AddComponent<BaseGameMode>();
        mode->gameMode = GameMode::OFFLINE;
        manager->currentGameMode = mode;
        // The manager already holds its rules and mode when the board is built.
        board = Prefabs::CreateBoard();
        camera = Engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        camera->setPixelSize(1080, 1920);
        camera->setOrthographicSize(7.0f);
        app->Step();
    }
    void TearDown() override {
        // Input and app go in the reverse order of their creation, and the shared manager handle
        // is cleared last so that it does not reach into the next test.
        input.reset();
        app.reset();
        GameManager::Instance.reset();
    }

    // Gives null when the board has no side of the type.
    PlayerSide* Seat(PlayerSideType type) const {
        for (const auto& side : board->playerSides)
            if (side->type == type) return side.get();
        return nullptr;
    }
    Striker* SeatStriker(PlayerSideType type) const {
        // The objects are named by the number of the side type, so the path follows the enum's
        // values. Find has to reach them while they are inactive, as they are before a game.
        Engine::Transform* t = board->transform()->Find("Strikers/Striker" + std::to_string(static_cast<int>(type)));
        return t != nullptr ? t->GetComponent<Striker>() : nullptr;
    }
    // The depth is dropped, since the pointer works on two coordinates.
    Vector2 Screen(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void TakeFrontSeat() {
        striker = SeatStriker(PlayerSideType::FRONT);
        // A failure here leaves only this helper, with the player not yet built.
        ASSERT_NE(striker, nullptr);
        auto* go = Engine::GameObject::Create("Player");
        auto* player = go->AddComponent<BasePlayer>();
        player->side = Seat(PlayerSideType::FRONT);
        player->striker = striker;
        auto* handler = go->AddComponent<ActionHandler>();
        aim = go->AddComponent<SlingAim>();
        aim->striker = striker;
        // Only the aim action is given to the handler, as the sling handles both the press and the
        // release.
        handler->strikerAimAction = aim;
        player->actionHandler = handler;
        mode->players = {player};
        mode->currentPlayer = player;
        // Comes last, when the player already has its side, its handler and its place as the
        // mode's current player.
        striker->Init(player);
    }
};

TEST_F(StrikerSceneFixture, EverySeatHasAStrikerWaitingInactiveOnItsBaseline) {
    for (PlayerSideType type : {PlayerSideType::FRONT, PlayerSideType::BACK, PlayerSideType::LEFT, PlayerSideType::RIGHT}) {
        SCOPED_TRACE(static_cast<int>(type));
        Striker* s = SeatStriker(type);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->gameObject()->activeSelf());
        EXPECT_EQ(s->gameObject()->layer(), Prefabs::kStrikerLayer);
        // Compared by distance with a tiny margin, because the positions are floats.
        EXPECT_LT((s->transform()->position() - Seat(type)->GetPosition()).magnitude(), 1e-5f);
        EXPECT_TRUE(s->myRigidbody->rigidbody.isStriker);
        EXPECT_EQ(s->myRigidbody->collider.stepIndex, 19);
    }
}

TEST_F(StrikerSceneFixture, PressPullAndReleaseOnTheDiscShootsTheStrikerIntoTheRack) {
    board->SetCoinRotation(0);
    board->OnGameStart();
    TakeFrontSeat();
    EXPECT_FALSE(striker->gameObject()->activeSelf());
    striker->Show(nullptr, true);
    // Gives Show a second to finish before the position is checked; the pull and the final
    // direction are both measured from this spot.
    app->StepSeconds(1.0);
    const Vector3 spot = Seat(PlayerSideType::FRONT)->GetPosition();
    ASSERT_LT((striker->transform()->position() - spot).magnitude(), 1e-5f);
    ASSERT_TRUE(striker->IsMyPositionValid());
    // No turn is started in this test, so the button is made interactable by hand before the
    // press.
    striker->strikerButton->isInteractable = true;

    // Positions are stored by value before the shot. Inactive coins are left out, because the
    // count at the end takes an inactive coin for one that was knocked away.
    std::vector<std::pair<Coin*, Vector3>> rack;
    for (const auto& coin : board->allCoins)
        if (coin->gameObject()->activeInHierarchy()) rack.emplace_back(coin.get(), coin->transform()->position());
    ASSERT_FALSE(rack.empty());

    // Press on the disc, drag back and a little to the right, so the shot goes up and left.
    const Vector3 pull = spot + Vector3{0.5f, -1.8f, 0};
    // The pull is 0.5 right and 1.8 down, about 1.87 long. Its exact reverse has the unit
    // direction (-0.27, 0.96), which is why the shot is expected to have a negative x and a
    // positive y.
    input->Press(Screen(spot));
    app->Step();
    EXPECT_TRUE(striker->trajectory->isTrajactoryUpdateOn);
    // A halfway point makes the drag a movement over several steps instead of one jump.
    input->MoveTo(Screen(spot + Vector3{0.2f, -0.9f, 0}));
    app->Step();
    input->MoveTo(Screen(pull));
    app->Step(2);
    Trajectory& line = *striker->trajectory;
    EXPECT_TRUE(line.trajactoryImages->activeSelf());
    EXPECT_NEAR(line.currentMousePos.x, pull.x, 0.02f);
    EXPECT_NEAR(line.currentMousePos.y, pull.y, 0.02f);
    const float power = line.GetPowerAmount();
    // Above the smallest power, so the sling shoots on release, and below 1, so the pull is not at
    // full strength.
    EXPECT_GT(power, line.minPowerOffset);
    EXPECT_LT(power, 1.0f);
    const Vector3 shot = line.GetDirectionOfTrajactory();
    EXPECT_LT(shot.x, 0.0f);
    EXPECT_GT(shot.y, 0.0f);

    input->Release(Screen(pull));
    app->Step();
    // The power at release is the one shown while aiming, although the line was switched off in
    // between.
    EXPECT_FLOAT_EQ(aim->releasedPower, power);
    EXPECT_FALSE(line.isTrajactoryUpdateOn);
    EXPECT_FALSE(line.trajactoryImages->activeSelf());
    // Kept short so that the striker is still on its first straight stretch when its direction is
    // compared with the aim.
    app->StepSeconds(0.3, 0.02);
    const Vector3 moved = striker->transform()->position();
    EXPECT_GT(moved.y, spot.y + 0.5f);
    // It travels along the aimed direction until something stops it.
    EXPECT_NEAR((moved - spot).normalized().x, shot.x, 0.05f);
    // Two more seconds give the striker time to reach the coins and push them.
    app->StepSeconds(2.0, 0.02);
    // A coin counts once if it is no longer active or has moved more than 0.05; each true result
    // adds 1. One such coin is enough, as the test does not fix how the rack breaks.
    int displaced = 0;
    for (const auto& [coin, at] : rack)
        displaced += !coin->gameObject()->activeInHierarchy() || (coin->transform()->position() - at).magnitude() > 0.05f;
    EXPECT_GT(displaced, 0);
}

}  // namespace
