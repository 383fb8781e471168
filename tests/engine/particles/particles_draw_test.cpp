/*
 * Checks what a particle system hands to the renderer by stepping a small app and reading back the
 * draw records of its last frame, so the tests compare numbers rather than pixels. The shared
 * fixture puts a camera and a recording renderer into the app; each test then builds its emitter,
 * steps, and looks up the record by the object's name. A change to an emitter is looked for after
 * the next step, and the first step is the one in which a burst is born. Expected positions are
 * worked out in canvas pixels from world units.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ArtKit.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestApp.h"

using namespace Engine;

namespace {

constexpr float kPixelsPerUnit = 1920.0f / 52.0f;  // camera size 26 on the 1080 × 1920 canvas

struct ParticleDrawFixture : ::testing::Test {
    Testing::TestApp app;
    HeadlessRenderer* rec = nullptr;

    void SetUp() override {
        auto r = std::make_unique<HeadlessRenderer>(1080, 1920);
        // Taken before the move: the render system owns the renderer from the next line on, and
        // this pointer is usable as long as that system lives.
        rec = r.get();
        app.app().AddSystem(std::make_unique<RenderSystem>(std::move(r)));
        GameObject::Create("Main Camera")->AddComponent<Camera>()->setOrthographicSize(26.0f);
    }
    // The layer list is global state, so a test that replaces it would otherwise change the
    // sorting in those that run after it.
    void TearDown() override { SortingLayers::Set({"Default"}); }

    // A burst of still particles at the object, nothing emitted afterwards.
    ParticleSystem* MakeBurst(const char* name, Vector3 at, SimulationSpace space = SimulationSpace::Local) {
        auto* go = GameObject::Create(name);
        go->transform()->setPosition(at);
        auto* ps = go->AddComponent<ParticleSystem>();
        // Without rate or speed the five particles sit on one spot, so the record's bounds are
        // those of a single particle. A lifetime of 1 makes seconds and fraction of life the same
        // number.
        ps->rateOverTime = 0.0f;
        ps->startSpeed = 0.0f;
        ps->startLifetime = 1.0f;
        ps->looping = false;
        ps->duration = 5.0f;
        ps->bursts = {{0.0f, 5}};
        ps->space = space;
        return ps;
    }
    void MakeSprite(const char* name, const char* layer, int order) {
        auto* sr = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        // The texture comes from the current render system's art kit, so this can run only after
        // SetUp has added that system.
        sr->setSprite(Sprite::Create(RenderSystem::Current()->art().Circle(16, Color::white()), {0.5f, 0.5f}, 16.0f));
        sr->setSortingLayerName(layer);
        sr->setSortingOrder(order);
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        // Records are in draw order, so the labels read from back to front.
        for (const auto& r : rec->lastFrame()) out.push_back(r.tag.label);
        return out;
    }
};

}  // namespace

TEST_F(ParticleDrawFixture, LiveParticlesDrawInTheirLayerAndOrderAmongSprites) {
    SortingLayers::Set({"Board", "Default", "Effects"});
    // Creation order differs from the expected draw order, so it cannot produce the result. Layers
    // are compared first: "board" has order 50 yet draws below Effects, where orders 1, 2 and 5
    // then decide.
    MakeSprite("coinOver", "Effects", 5);
    ParticleSystem* fx = MakeBurst("sparks", {});
    fx->sortingLayerName = "Effects";
    fx->sortingOrder = 2;
    MakeSprite("board", "Board", 50);
    MakeSprite("coinUnder", "Effects", 1);
    app.Step();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"board", "coinUnder", "sparks", "coinOver"}));
    const DrawRecord* d = rec->Find("sparks");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->tag.part, "particles");
    EXPECT_EQ(d->tag.sortingLayer, SortingLayers::IndexOf("Effects"));
    EXPECT_EQ(d->textureKey, "particle/dot");
}

TEST_F(ParticleDrawFixture, ColourIsStartColourTimesColourOverLifetimeAndSizeFollowsItsCurve) {
    ParticleSystem* fx = MakeBurst("glow", {2, -3, 0});
    fx->startColor = {1.0f, 0.5f, 0.2f, 1.0f};
    fx->startSize = 2.0f;
    fx->colorOverLifetime.SetKeys({{Color::white(), 0.0f}, {{0.0f, 1.0f, 0.0f, 1.0f}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    fx->sizeOverLifetimeEnabled = true;
    // Both tangents are -1, which makes the curve a straight line from 1 to 0: at 0.25 it gives
    // 0.75, and 2 × 0.75 is the 1.5 units expected of the aged particle.
    fx->sizeOverLifetime = AnimationCurve({Keyframe{0.0f, 1.0f, -1.0f, -1.0f}, Keyframe{1.0f, 0.0f, -1.0f, -1.0f}});
    app.Step(1, 0.25);  // born this frame: the start colour and size
    const DrawRecord* born = rec->Find("glow");
    ASSERT_NE(born, nullptr);
    // Start colours are held as bytes, so 0.5 becomes 128, or about 0.50196 as a float. The aged
    // colour has to be derived from this rounded value, because the difference of 0.002 is larger
    // than the tolerance of 1e-4.
    const Color32 start = Color32::From(fx->startColor);
    EXPECT_EQ(Color32::From(born->color), start);
    EXPECT_NEAR(born->bounds.width, 2.0f * kPixelsPerUnit, 0.01f);
    EXPECT_NEAR(born->bounds.x + born->bounds.width / 2, 540.0f + 2.0f * kPixelsPerUnit, 0.01f);
    // Bounds count y upwards from the bottom: -3 units give 960 - 110.77 = 849.23.
    EXPECT_NEAR(born->bounds.y + born->bounds.height / 2, 960.0f - 3.0f * kPixelsPerUnit, 0.01f);

    app.Step(1, 0.25);  // a quarter of the way: colour a quarter towards green and clear, size ¾
    const DrawRecord* aged = rec->Find("glow");
    ASSERT_NE(aged, nullptr);
    const Color s = start.ToColor();
    const Color expect{s.r * 0.75f, s.g * 1.0f, s.b * 0.75f, 0.75f};
    EXPECT_NEAR(aged->color.r, expect.r, 1e-4f);
    EXPECT_NEAR(aged->color.g, expect.g, 1e-4f);
    EXPECT_NEAR(aged->color.b, expect.b, 1e-4f);
    EXPECT_NEAR(aged->color.a, expect.a, 1e-4f);
    EXPECT_NEAR(aged->bounds.width, 1.5f * kPixelsPerUnit, 0.01f);
}

struct SpaceCase {
    SimulationSpace space;
    float drawnX;  // world x of the drawn particles after the emitter moved from 0 to 4
};

class ParticleSpaces : public ParticleDrawFixture, public ::testing::WithParamInterface<SpaceCase> {};

TEST_P(ParticleSpaces, LocalParticlesFollowTheirObjectWorldParticlesStayBehind) {
    ParticleSystem* fx = MakeBurst("trail", {}, GetParam().space);
    app.Step();
    // The burst was born at x = 0 in the first step and nothing is emitted after the move. Local
    // particles are then centred at 540 + 147.69 = 687.69, World ones still at 540.
    fx->transform()->setPosition({4, 0, 0});
    app.Step();
    const DrawRecord* d = rec->Find("trail");
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->bounds.x + d->bounds.width / 2, 540.0f + GetParam().drawnX * kPixelsPerUnit, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Spaces, ParticleSpaces,
                         ::testing::Values(SpaceCase{SimulationSpace::Local, 4.0f}, SpaceCase{SimulationSpace::World, 0.0f}),
                         [](const ::testing::TestParamInfo<SpaceCase>& p) {
                             return std::string(p.param.space == SimulationSpace::Local ? "Local" : "World");
                         });

TEST_F(ParticleDrawFixture, StoppedParticlesFinishDrawingClearedOrSwitchedOffOnesAreGone) {
    ParticleSystem* fx = MakeBurst("fx", {});
    // Turns the helper's single burst into ongoing emission, so that the end of the duration does
    // not end it and Stop has something to stop.
    fx->looping = true;
    fx->duration = 0.5f;
    fx->rateOverTime = 30.0f;
    app.Step(3);
    ASSERT_NE(rec->Find("fx"), nullptr);

    fx->Stop();  // live particles finish their lives, still drawn
    app.Step();
    EXPECT_NE(rec->Find("fx"), nullptr);
    fx->Clear();
    app.Step();
    EXPECT_EQ(rec->Find("fx"), nullptr);
    EXPECT_EQ(fx->particleCount(), 0);

    fx->Play();
    app.Step(2);
    ASSERT_NE(rec->Find("fx"), nullptr);
    // Switched off while particles are being drawn, so the missing record comes from the inactive
    // object and not from an emptied system.
    fx->gameObject()->SetActive(false);
    app.Step();
    EXPECT_EQ(rec->Find("fx"), nullptr);
    EXPECT_TRUE(rec->lastFrame().empty());
}
