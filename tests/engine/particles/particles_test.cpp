/*
 * Drives a particle system by hand, with Play and Simulate instead of app frames, and edits its
 * live particles through a caller's buffer: read out, change, write back, simulate on.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/TestApp.h"

using namespace Engine;

TEST(Particles, BufferReadWriteSteersLiveParticlesAndKeepsColourBytes) {
    Testing::TestApp app;
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->rateOverTime = 0.0f;
    ps->startColor = {0.5f, 1.0f, 0.0f, 1.0f};
    ps->startLifetime = 2.0f;
    ps->bursts = {{0.0f, 8}};
    ps->Play();
    ps->Simulate(0.1f);
    ASSERT_EQ(ps->particleCount(), 8);
    // Smaller than the eight alive: the read stops at the buffer's size and returns 5.
    std::vector<Particle> buf(5);
    ASSERT_EQ(ps->GetParticles(buf), 5);
    EXPECT_EQ(buf[0].startColor, (Color32{128, 255, 0, 255}));  // 127.5 rounds half to even
    for (Particle& p : buf) {
        p.position = {1, 2, 0};
        p.velocity = {};
        p.remainingLifetime = 0.5f;
    }
    // The count passed becomes the live count, so the other particles are dropped.
    ps->SetParticles(buf, 3);
    ASSERT_EQ(ps->particleCount(), 3);
    ps->Simulate(0.25f);
    std::vector<Particle> after(10);
    ASSERT_EQ(ps->GetParticles(after), 3);
    EXPECT_EQ(after[2].position, (Vector3{1, 2, 0}));
    // Each particle has 0.5 - 0.25 = 0.25 s left, less than the 0.3 s simulated next.
    ps->Stop();
    ps->Simulate(0.3f);  // live particles finish, none emitted
    EXPECT_EQ(ps->particleCount(), 0);
}
