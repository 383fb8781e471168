/*
 * Builds a bot with a striker at the front seat and logs what its aiming does. The recording aim
 * line becomes the striker's trajectory and keeps each call, while the player's events and the
 * completion callback add marks to a second list. A mark holds the number of calls logged before
 * it, which puts both lists in one order even within a frame.
 */
#include "tests/ai/support/AimRig.h"

#include "tests/ai/support/SeatParts.h"

#include "board/player/StrikerPrefab.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace AiTesting {

using namespace Kovra::Verivi;
using Engine::Vector3;

void RecordingTrajectory::SetStrikerIfPositionValid(Vector3 pos) {
    Trajectory::SetStrikerIfPositionValid(pos);
    // Validity is read after the base call, so it describes the striker as just placed; without a
    // striker it is false.
    const bool valid = myStriker && myStriker->IsMyPositionValid();
    calls.push_back({Engine::TimeKeeper::Current().currentFrame(), true, pos, valid, 0.0f, 0.0f});
}

void RecordingTrajectory::SetTrajactoryFromDirectionAndPowerValue(float angle, float power) {
    calls.push_back({Engine::TimeKeeper::Current().currentFrame(), false, {}, false, angle, power});
}

AimRig::AimRig() {
    physics = StrikerPhysics(model);
    app = std::make_unique<Testing::TestApp>();
    side = FrontSeat();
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

// The app ends while marks, which the handlers write through this, still exists; by declaration
// order marks would go first.
AimRig::~AimRig() { app.reset(); }

int AimRig::Frame() const { return Engine::TimeKeeper::Current().currentFrame(); }

Coin* AimRig::AddCoin(Vector3 at) { return AddPuck(at, CoinType::B); }

std::function<void()> AimRig::Completion() {
    return [this] { marks.push_back({Frame(), "complete", line->calls.size()}); };
}

int AimRig::Count(const std::string& what) const {
    int n = 0;
    for (const Mark& m : marks) n += m.what == what;
    return n;
}

}  // namespace AiTesting
