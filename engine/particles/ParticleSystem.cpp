#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace Engine {

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0.0f;
    emitDebt_ = 0.0f;
}

void ParticleSystem::Stop() { playing_ = false; }

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    const std::size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    count = std::clamp(count, 0, static_cast<int>(in.size()));
    particles_.assign(in.begin(), in.begin() + count);
}

void ParticleSystem::Emit(int n) {
    // Directions are cosmetic: they never draw from the gameplay random source.
    const Vector3 origin = space == SimulationSpace::World && transform() ? transform()->position() : Vector3{};
    for (int i = 0; i < n && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        const Vector2 d = Random::Cosmetic().InsideUnitCircle().normalized();
        Particle p;
        p.position = origin;
        p.velocity = Vector3{d.x, d.y, 0.0f} * startSpeed;
        p.remainingLifetime = p.startLifetime = startLifetime;
        p.startSize = startSize;
        p.startColor = Color32::From(startColor);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.remainingLifetime -= dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     particles_.end());
    if (!playing_) return;
    const float from = time_;
    time_ += dt;
    for (const ParticleBurst& b : bursts) {
        if ((b.time > from || (from == 0.0f && b.time == 0.0f)) && b.time <= time_) Emit(b.count);
    }
    emitDebt_ += rateOverTime * dt;
    const int whole = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(whole);
    Emit(whole);
    if (time_ >= duration) {
        if (looping) time_ -= duration;
        else playing_ = false;
    }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

}  // namespace Engine
