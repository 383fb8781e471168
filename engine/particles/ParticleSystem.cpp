/*
 * Simulates particles on the CPU and draws them as textured quads in one geometry call. Each
 * Update passes the frame's delta time to Simulate, which ages and moves the live particles,
 * removes the expired ones, then emits bursts and rate-driven particles while playing. Play
 * rewinds the clock these emissions depend on. Positions stay in the chosen simulation space, and
 * the transform is applied to local ones only when they are read for the world or drawn.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ArtKit.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace Engine {

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

// Rewinds the emission clock and drops any fractional particle owed, but leaves live particles in
// place.
void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0.0f;
    emitDebt_ = 0.0f;
}

void ParticleSystem::Stop() { playing_ = false; }

// The size of `out` is the capacity: the vector is never grown, and elements past the returned
// count keep their old contents.
int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    const std::size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

// A negative count empties the system, and one past the end of `in` is cut to its size.
// maxParticles is not applied here; Emit simply adds nothing until the count falls below it.
void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    count = std::clamp(count, 0, static_cast<int>(in.size()));
    particles_.assign(in.begin(), in.begin() + count);
}

void ParticleSystem::Emit(int n) {
    // Directions are cosmetic: they never draw from the gameplay random source.
    const Vector3 origin = space == SimulationSpace::World && transform() ? transform()->position() : Vector3{};
    // Particles that do not fit under maxParticles are dropped rather than postponed, since
    // Simulate has already taken them off the debt.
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
        // Velocity changes before position, so the new speed counts in this step: from rest with
        // gravity 10 and dt 0.1, velocity becomes -1 and the particle drops 0.1.
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.remainingLifetime -= dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     particles_.end());
    // Stopping ends emission only; particles already alive have been moved and aged above.
    if (!playing_) return;
    const float from = time_;
    time_ += dt;
    for (const ParticleBurst& b : bursts) {
        // A burst exactly on a step's end fires in that step and not in the next: going from 0.25
        // to 0.5 fires one at 0.5. The extra test lets in a burst at 0 when the step starts there.
        if ((b.time > from || (from == 0.0f && b.time == 0.0f)) && b.time <= time_) Emit(b.count);
    }
    // The fraction carries over between steps. At rate 10 and dt 0.016 each step adds 0.16, so the
    // seventh reaches 1.12, emits one and keeps 0.12.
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

namespace {
// Fraction of life used, from 0 to 1: with 0.5 left of 2 it is 0.75. A lifetime of zero or less
// counts as fully aged, which avoids the division.
float Age(const Particle& p) {
    if (p.startLifetime <= 0.0f) return 1.0f;
    return std::clamp(1.0f - p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
}
}  // namespace

Color ParticleSystem::CurrentColor(const Particle& p) const { return p.startColor.ToColor() * colorOverLifetime.Evaluate(Age(p)); }

float ParticleSystem::CurrentSize(const Particle& p) const {
    return sizeOverLifetimeEnabled ? p.startSize * sizeOverLifetime.Evaluate(Age(p)) : p.startSize;
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (space == SimulationSpace::World || transform() == nullptr) return p.position;
    return transform()->TransformPoint(p.position);
}

int ParticleSystem::drawSortingLayer() const { return SortingLayers::IndexOf(sortingLayerName); }

void ParticleSystem::DrawWorld(RenderSystem& rs, const Camera& cam) const {
    if (particles_.empty()) return;
    const Texture* tex = texture.get();
    // Holds the generated texture until the draw call below, because `tex` is only a raw pointer.
    TexturePtr dot;
    if (tex == nullptr) {
        // A soft-edged disc: brightest in the middle, gone at the rim.
        dot = rs.art().Get("particle/dot", 32, 32, [](Image& img) {
            Paint::RadialGradient(img, 16.0f, 16.0f, 16.0f, Color::white(), {1.0f, 1.0f, 1.0f, 0.0f});
        });
        tex = dot.get();
    }
    std::vector<Vertex> verts;
    std::vector<int> idx;
    verts.reserve(particles_.size() * 4);
    idx.reserve(particles_.size() * 6);
    const Affine toScreen = cam.WorldToScreenForDrawing();
    const bool local = space != SimulationSpace::World && transform() != nullptr;
    // Fetched once for the whole loop instead of going through WorldPosition for each particle.
    const Affine toWorld = local ? transform()->LocalToWorldForDrawing() : Affine{};
    for (const Particle& p : particles_) {
        const float half = CurrentSize(p) * 0.5f;
        if (half <= 0.0f) continue;
        const Color c = CurrentColor(p);
        const Vector3 w = local ? toWorld.Apply(p.position) : p.position;
        // Square in world axes, so the camera's turn turns it too.
        const Vector2 offs[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        // Taken from the vertices written so far, not the particle index, because particles
        // without size are skipped.
        const int base = static_cast<int>(verts.size());
        for (int k = 0; k < 4; ++k) {
            const Vector3 sp = toScreen.Apply({w.x + offs[k].x, w.y + offs[k].y, w.z});
            verts.push_back({{sp.x, sp.y}, c, uvs[k]});
        }
        // Two triangles sharing the diagonal from corner 0 to corner 2.
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    if (idx.empty()) return;
    const DrawTag tag{DrawKind::Sprite, gameObject() ? gameObject()->name() : std::string(), "particles", drawSortingLayer(),
                      sortingOrder};
    rs.renderer().DrawGeometry(tex, verts, idx, tag);
}

}  // namespace Engine
