#pragma once

#include <string>
#include <vector>

#include "engine/anim/Gradient.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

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

// Emits and moves particles on game time from its object's Update; the render system draws the
// live ones among the sprites by its sorting layer and order.
class ParticleSystem : public Cloneable<ParticleSystem>, public WorldDrawable {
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
    // Multiplies the start colour over each particle's life (0 = born, 1 = gone).
    Gradient colorOverLifetime;
    // Multiplies the start size over each particle's life, when enabled.
    bool sizeOverLifetimeEnabled = false;
    AnimationCurve sizeOverLifetime;
    // Drawing: null draws soft round dots.
    TexturePtr texture;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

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

    // What a live particle looks like now.
    Color CurrentColor(const Particle& p) const;
    float CurrentSize(const Particle& p) const;
    // Where a particle is in the world, whichever space it lives in.
    Vector3 WorldPosition(const Particle& p) const;

    int drawSortingLayer() const override;
    int drawSortingOrder() const override { return sortingOrder; }
    void DrawWorld(RenderSystem& rs, const Camera& cam) const override;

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
