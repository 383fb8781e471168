#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace Engine {

enum class SimulationSpace { Local, World };

// One live particle as the buffer read and write exposes it.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    float startSize = 1.0f;
    Color32 startColor;
};

struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

// Emits and moves particles on game time from its object's Update.
class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    // Authored settings.
    float duration = 1.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 1.0f;
    float startSize = 0.3f;
    Color startColor = Color::white();
    float gravity = 0.0f;       // world units per second squared, downwards
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    SimulationSpace space = SimulationSpace::Local;

    void Play();
    void Stop();
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Copies up to out.size() live particles into out; returns how many.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles by the first `count` of `in`.
    void SetParticles(const std::vector<Particle>& in, int count);

    // Moves the simulation on by dt (Update calls it with the game's delta time).
    void Simulate(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override { particles_.clear(); playing_ = false; }
    void Update() override;

private:
    void Emit(int n);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
};

}  // namespace Engine
