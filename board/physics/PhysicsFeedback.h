#pragma once

namespace kovra::Verivi2D::Physics {

class Rigidbody;

// What a contact sets off outside the motion: the disc's spin and the impact sounds. The board
// implements it (the striker and coin sprites, the sound manager); the physics only calls it, so
// nothing here can change a position.
class PhysicsFeedback {
public:
    virtual ~PhysicsFeedback() = default;
    // Spin of the striker or coin that carries this body.
    virtual void RotateObject(Rigidbody& body) = 0;
    // `S_IMAPACT_PUCK_PUCK_01` through `SoundManager.PlayNewSound`.
    virtual void PlayPuckPuckImpact() = 0;
    // `S_IMAPACT_PUCK_WALL_01` through `SoundManager.PlaySound`, no completion callback.
    virtual void PlayPuckWallImpact() = 0;
};

}  // namespace kovra::Verivi2D::Physics
