#include "tests/ai/support/AimRig.h"

#include "board/player/StrikerPrefab.h"
#include "engine/object/GameObject.h"
#include "engine/query2d/Collider2D.h"
#include "engine/time/Time.h"

namespace AiTesting {

using namespace Kovra::Verivi;
using Engine::Vector3;

namespace {

constexpr int kPuck = 8, kStrikerLayer = 9, kHole = 10, kBorder = 11;

Engine::GameObject* Child(const std::string& name, Engine::GameObject* parent, Vector3 at) {
    auto* go = Engine::GameObject::Create(name, parent->transform());
    go->transform()->setLocalPosition(at);
    return go;
}

}  // namespace

void RecordingTrajectory::SetStrikerIfPositionValid(Vector3 pos) {
    Trajectory::SetStrikerIfPositionValid(pos);
    const bool valid = myStriker && myStriker->IsMyPositionValid();
    calls.push_back({Engine::TimeKeeper::Current().currentFrame(), true, pos, valid, 0.0f, 0.0f});
}

void RecordingTrajectory::SetTrajactoryFromDirectionAndPowerValue(float angle, float power) {
    calls.push_back({Engine::TimeKeeper::Current().currentFrame(), false, {}, false, angle, power});
}

AimRig::AimRig() {
    physics = std::make_unique<kovra::Verivi2D::Physics::PhysicsManager>();
    model.strikerMass = 1.0f;
    model.puckMass = 1.0f;
    model.strikerForceLowerLimit = 2.0f;
    model.strikerForceUpperLimit = 20.0f;
    model.velocityOfStrikerToBePocketed = 3.0f;
    physics->physicsSystem = &model;
    app = std::make_unique<Testing::TestApp>();
    auto* sideObject = Engine::GameObject::Create("Side");
    // The seat's own origin lies on its baseline, as the board's seats do.
    sideObject->transform()->setPosition({0, -3.4f, 0});
    side = sideObject->AddComponent<PlayerSide>();
    side->type = PlayerSideType::FRONT;
    side->left = Child("Left", sideObject, {-2.6f, 0, 0})->transform();
    side->right = Child("Right", sideObject, {2.6f, 0, 0})->transform();
    auto* playerObject = Engine::GameObject::Create("Bot");
    player = playerObject->AddComponent<AIPlayer>();
    striker = CreateStriker(nullptr, {kPuck, kStrikerLayer, kHole, kBorder});
    player->Init(side, 1, striker);
    striker->Init(player);
    line = striker->gameObject()->AddComponent<RecordingTrajectory>();
    line->myStriker = striker;
    striker->trajectory = line;
    const auto mark = [this](const char* what) { return [this, what] { marks.push_back({Frame(), what, line->calls.size()}); }; };
    player->onSliderPress.Add(mark("press"));
    player->onSliderPressOver.Add(mark("release"));
    player->onDragStart.Add(mark("dragStart"));
    player->onDragOver.Add(mark("dragOver"));
    app->Step(3);
}

AimRig::~AimRig() { app.reset(); }

int AimRig::Frame() const { return Engine::TimeKeeper::Current().currentFrame(); }

Coin* AimRig::AddCoin(Vector3 at) {
    auto* go = Engine::GameObject::Create("Coin");
    go->setLayer(kPuck);
    go->transform()->setPosition(at);
    go->AddComponent<Engine::CircleCollider2D>()->radius = Coin::RADIUS;
    auto* coin = go->AddComponent<Coin>();
    coin->type = CoinType::B;
    coin->isActive = true;
    return coin;
}

std::function<void()> AimRig::Completion() {
    return [this] { marks.push_back({Frame(), "complete", line->calls.size()}); };
}

int AimRig::Count(const std::string& what) const {
    int n = 0;
    for (const Mark& m : marks) n += m.what == what;
    return n;
}

}  // namespace AiTesting
