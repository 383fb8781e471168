#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ai/AIAssetLoader.h"
#include "board/player/AIPlayer.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"
#include "board/table/Coin.h"
#include "engine/math/Vector3.h"
#include "board/physics/BasePhysicsSystem.h"
#include "board/physics/PhysicsManager.h"
#include "tests/support/TestApp.h"

namespace AiTesting {

// The aim line of the rig's striker, keeping every call the bot's aiming makes with the frame it
// came in. Placements go on to the striker; aims are only kept.
class RecordingTrajectory : public Kovra::Verivi::Trajectory {
public:
    struct Call {
        int frame = 0;
        bool place = false;          // a striker placement, else an aim
        Engine::Vector3 position;    // placement: where the striker was put
        bool valid = false;          // placement: whether it may shoot from there
        float angle = 0.0f, power = 0.0f;  // aim
    };
    std::vector<Call> calls;

    void SetStrikerIfPositionValid(Engine::Vector3 pos) override;
    void SetTrajactoryFromDirectionAndPowerValue(float angle, float power) override;
};

// One input event or completion of the player, with its frame.
struct Mark {
    int frame = 0;
    std::string what;  // "press", "release", "dragStart", "dragOver", "complete"
    std::size_t afterCalls = 0;  // aim-line calls made before it
};

// A front seat with its baseline at y = −3.4 from x = −2.6 to 2.6, a bot player on it with a
// striker from the striker template whose aim line records, and coins placed by each test. Frames
// run at 1/60 s on the manual clock.
struct AimRig {
    // The striker's body needs a physics model to wake.
    kovra::Verivi2D::Physics::BasePhysicsSystem model;
    std::unique_ptr<kovra::Verivi2D::Physics::PhysicsManager> physics;
    std::unique_ptr<Testing::TestApp> app;
    Kovra::Verivi::PlayerSide* side = nullptr;
    Kovra::Verivi::AIPlayer* player = nullptr;
    Kovra::Verivi::Striker* striker = nullptr;
    RecordingTrajectory* line = nullptr;
    std::vector<Mark> marks;
    Kovra::Verivi::AIAssetLoader loader;

    AimRig();
    ~AimRig();
    AimRig(const AimRig&) = delete;
    AimRig& operator=(const AimRig&) = delete;

    int Frame() const;
    Kovra::Verivi::Coin* AddCoin(Engine::Vector3 at);
    // A completion that marks the frame it came in.
    std::function<void()> Completion();
    int Count(const std::string& what) const;
};

}  // namespace AiTesting
