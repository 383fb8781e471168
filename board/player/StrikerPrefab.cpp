/*
 * Builds the striker's object tree in code: physics body, disc sprites, touch button, aim line and
 * prediction guides. CreateStriker makes the root and its Striker first, because the button and
 * the Trajectory need a pointer to it, and then stores each new part in the handle through which
 * the striker or the line reaches it. The small helpers create child objects, sprites, stretched
 * strips and painted images. Parts that should not show before aiming are switched off, and
 * SetDefaultValues runs last, when the handles are filled.
 */
#include "board/player/StrikerPrefab.h"

#include <string>

#include "board/physics/PhysicsModelAssets.h"
#include "board/player/Striker.h"
#include "board/player/StrikerButton.h"
#include "board/player/Trajectory.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/query2d/Collider2D.h"
#include "engine/render/ArtKit.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"

namespace Kovra::Verivi {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::SpriteRenderer;
using Engine::Vector3;

// Aiming on a phone: a full pull is about a fifth of the board's width, so the finger stays on the
// screen from every seat, and the first 0.4 units of slack let a press on the disc start nothing.
constexpr float kPowerZeroPull = 0.4f;
constexpr float kPowerFullPull = 2.4f;
// The least power StrikerAimAction lets through as a shot, on the 0 to 1 power scale.
constexpr float kMinPowerOffset = 0.08f;
constexpr float kCircleScaleLow = 0.8f;
constexpr float kCircleScaleHigh = 2.0f;
constexpr float kScaleToDistance = 1.5f;
constexpr float kDottedGap = 0.15f;
constexpr float kDefaultAimLength = 2.0f;
constexpr float kRingPressedScale = 1.35f;
// Ties painted pixels to board units, so changing it resizes the images that have a fixed pixel
// size, while the disc's image follows Striker::RADIUS.
constexpr float kPixelsPerUnit = 128.0f;
constexpr float kLineWidth = 0.07f;
constexpr float kGuideWidth = 0.06f;

GameObject* Child(const std::string& name, Engine::Transform* parent, Vector3 local = Vector3::zero()) {
    GameObject* go = GameObject::Create(name, parent);
    // Set after parenting and as a local position, so the offset is measured from the parent.
    go->transform()->setLocalPosition(local);
    return go;
}

SpriteRenderer* Sprite(GameObject* go, Engine::SpritePtr sprite, int order) {
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setSortingLayerName("Striker");
    sr->setSortingOrder(order);
    sr->setSprite(std::move(sprite));
    return sr;
}

// A sprite stretched along its up axis from its foot.
SpriteRenderer* Strip(GameObject* go, Engine::SpritePtr sprite, int order, float width, float height) {
    auto* sr = Sprite(go, std::move(sprite), order);
    // Sliced is the starting mode; callers whose pattern must repeat instead of stretch, the dots
    // and the arrowheads, switch to Tiled afterwards.
    sr->setDrawMode(Engine::SpriteDrawMode::Sliced);
    sr->setSize({width, height});
    return sr;
}

Engine::SpritePtr Paint(Engine::ArtKit* art, const std::string& key, int w, int h, Engine::Vector2 pivot,
                        const std::function<void(Engine::Image&)>& paint) {
    // With no render system there is no art kit; the sprite is then null, but the tree and its
    // handles are still built.
    if (art == nullptr) return nullptr;
    return Engine::Sprite::Create(art->Get(key, w, h, paint), pivot, kPixelsPerUnit);
}

}  // namespace

Striker* CreateStriker(Engine::Transform* parent, const StrikerLayers& layers) {
    Engine::ConstructionScope scope;
    Engine::RenderSystem* rs = Engine::RenderSystem::Current();
    Engine::ArtKit* art = rs != nullptr ? &rs->art() : nullptr;
    // 2 × 0.35 × 128 is 89.6, cut to 89 whole pixels, which makes r 44.5. The drawn disc is
    // therefore about 0.695 units wide, a hair under the 0.7 of the collider.
    const int disc = static_cast<int>(2.0f * Striker::RADIUS * kPixelsPerUnit);
    const float r = disc * 0.5f;

    GameObject* root = Child("Striker", parent);
    root->setLayer(layers.striker);
    auto* body = root->AddComponent<kovra::Verivi2D::Physics::PhysicsBody>();
    kovra::Verivi2D::Physics::PhysicsModelAssets::ApplyStrikerValues(body->collider, body->rigidbody);
    // Written after ApplyStrikerValues, so this flag and the step index below hold whatever that
    // call stores.
    body->rigidbody.isStriker = true;
    // The coins take the first nineteen step slots; the striker steps after them.
    body->collider.stepIndex = 19;
    // This circle belongs to the engine's 2D queries and is separate from body->collider, which
    // the physics body carries; both have to describe the same disc.
    root->AddComponent<Engine::CircleCollider2D>()->radius = Striker::RADIUS;
    auto* striker = root->AddComponent<Striker>();
    striker->myRigidbody = body;
    // The layers hold layer numbers, not masks: a puck layer of 8 becomes the mask 256. The three
    // masks on the aim line are built the same way.
    striker->maskCoin = 1 << layers.puck;
    striker->strikerCircleNormalSize = Vector3::one();
    striker->strikerCirclePressedSize = {kRingPressedScale, kRingPressedScale, 1.0f};
    striker->strikerCircleCurve = Engine::AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};

    GameObject* shadow = Child("Shadow", root->transform(), {0.05f, -0.06f, 0.0f});
    // The image is 16 pixels larger than the disc and the centre moves by 8, leaving a margin on
    // every side so the soft edge is not cut off.
    striker->shadowSprite = Sprite(shadow, Paint(art, "striker:shadow", disc + 16, disc + 16, {0.5f, 0.5f}, [r](Engine::Image& img) {
        Engine::Paint::SoftShadow(img, r + 8, r + 8, r, 6.0f, {0, 0, 0, 0.45f});
    }), 0);
    GameObject* visual = Child("Visual", root->transform());
    striker->transformVisual = visual->transform();
    striker->mySpriteRenderer = Sprite(visual, Paint(art, "striker:disc", disc, disc, {0.5f, 0.5f}, [r](Engine::Image& img) {
        Engine::Paint::RadialGradient(img, r, r, r - 1, {0.98f, 0.95f, 0.86f, 1}, {0.82f, 0.74f, 0.58f, 1});
        Engine::Paint::Ring(img, r, r, r - 2, 3.0f, {0.55f, 0.18f, 0.12f, 1});
        Engine::Paint::Ring(img, r, r, r * 0.55f, 2.0f, {0.55f, 0.18f, 0.12f, 1});
        Engine::Paint::FillCircle(img, r, r, r * 0.2f, {0.55f, 0.18f, 0.12f, 1});
    }), 2);
    GameObject* ring = Child("Ring", root->transform());
    // The ring's radius is r + 8, or 52.5 pixels, in an image 113 pixels wide centred at 56.5.
    // That leaves 4 pixels outside the radius for the 3.5 pixel line.
    striker->normalCircle = Sprite(ring, Paint(art, "striker:ring", disc + 24, disc + 24, {0.5f, 0.5f}, [r](Engine::Image& img) {
        Engine::Paint::Ring(img, r + 12, r + 12, r + 8, 3.5f, Color::white());
    }), 1);
    auto* button = root->AddComponent<StrikerButton>();
    // The two point at each other: the button needs the striker to find its owner's aim action,
    // and the aim action needs the striker's handle to switch the button on and off.
    button->myStriker = striker;
    striker->strikerButton = button;

    // The aim line sits at the striker and turns with it; its parts point along their up axis.
    GameObject* lineRoot = Child("Trajectory", root->transform());
    auto* line = lineRoot->AddComponent<Trajectory>();
    line->myStriker = striker;
    striker->trajectory = line;
    line->minPowerOffset = kMinPowerOffset;
    line->distanceRangeFromStrikerForPower = {kPowerZeroPull, kPowerFullPull};
    line->circleSpriteScaleRange = {kCircleScaleLow, kCircleScaleHigh};
    line->scaleToDistConverter = kScaleToDistance;
    line->dottedLineHeightOffset = kDottedGap;
    line->maskCoin = 1 << layers.puck;
    line->maskHole = 1 << layers.hole;
    line->maskBorder = 1 << layers.border;
    line->waveGrad.SetKeys({{Color::white(), 0.0f}, {{1.0f, 0.85f, 0.2f, 1.0f}, 0.55f}, {{1.0f, 0.3f, 0.15f, 1.0f}, 1.0f}},
                           {{1.0f, 0.0f}, {1.0f, 1.0f}});

    // The pivot sits at the bottom edge, which is what makes a Strip grow from its foot; a centred
    // pivot would send half of the line out behind the striker.
    const auto white = Paint(art, "striker:line", 8, 32, {0.5f, 0.0f}, [](Engine::Image& img) {
        Engine::Paint::FillRoundedRect(img, 0, 0, 8, 32, 3, Color::white());
    });
    const auto dots = Paint(art, "striker:dots", 16, 16, {0.5f, 0.0f}, [](Engine::Image& img) {
        Engine::Paint::FillCircle(img, 8, 8, 3.5f, Color::white());
    });
    const auto head = Paint(art, "striker:arrow", 32, 24, {0.5f, 0.0f}, [](Engine::Image& img) {
        for (int y = 0; y < 24; ++y) {
            // Each row is wider than the one before: row 0 has no width, row 12 gives a half of 8
            // and spans x from 8 to 24, and row 23 covers about 30.7 of the 32 pixels.
            const float half = 16.0f * (static_cast<float>(y) / 24.0f);
            Engine::Paint::FillRoundedRect(img, 16.0f - half, static_cast<float>(y), 2.0f * half, 1.0f, 0, Color::white());
        }
    });
    const auto ghost = Paint(art, "striker:ghost", disc, disc, {0.5f, 0.5f}, [r](Engine::Image& img) {
        Engine::Paint::Ring(img, r, r, r - 2, 2.5f, {1, 1, 1, 0.8f});
    });
    // 72 pixels come to 0.5625 units, smaller than the striker's ghost above, so the two kinds of
    // marker can be told apart.
    const auto coinGhost = Paint(art, "striker:coin-ghost", 72, 72, {0.5f, 0.5f}, [](Engine::Image& img) {
        Engine::Paint::Ring(img, 36, 36, 34, 2.5f, {1, 1, 1, 0.8f});
    });

    GameObject* images = Child("Images", lineRoot->transform());
    line->trajactoryImages = images;
    // 96 pixels are 0.75 units at scale 1, so the ends of circleSpriteScaleRange, 0.8 and 2.0,
    // correspond to 0.6 and 1.5 units.
    line->circleSprite = Sprite(Child("PowerCircle", images->transform()), Paint(art, "striker:power", 96, 96, {0.5f, 0.5f}, [](Engine::Image& img) {
        Engine::Paint::Ring(img, 48, 48, 46, 2.0f, {1, 1, 1, 0.6f});
    }), 0);
    GameObject* main = Child("MainLine", images->transform());
    line->mainLineSpriteParent = main;
    GameObject* longLine = Child("Long", main->transform());
    line->mainLineLong = longLine->transform();
    line->lineSprite = Strip(longLine, white, 3, kLineWidth, 1.0f);
    line->blackDots = Strip(Child("Dots", main->transform()), dots, 4, kLineWidth, 1.0f);
    line->blackDots->setDrawMode(Engine::SpriteDrawMode::Tiled);
    GameObject* tip = Child("Triangle", main->transform());
    line->triangle = tip->transform();
    line->triangleSprite = Sprite(tip, head, 3);
    line->leftCornerSprite = Sprite(Child("LeftCorner", tip->transform(), {-0.12f, 0.0f, 0.0f}), white, 3);
    line->rightCornerSprite = Sprite(Child("RightCorner", tip->transform(), {0.12f, 0.0f, 0.0f}), white, 3);
    line->newWaveObject = Child("Wave", main->transform());
    Sprite(line->newWaveObject.get(), ghost, 2);
    line->dottedLineTransformSpriteRenderer = Strip(Child("Dotted", main->transform()), dots, 3, kLineWidth, kDefaultAimLength);
    line->dottedLineTransformSpriteRenderer->setDrawMode(Engine::SpriteDrawMode::Tiled);

    // The prediction is placed in board space each time it is drawn, so it hangs off the disc's root
    // rather than the turning line; being inside the striker's subtree, it is copied with it.
    GameObject* guides = Child("Prediction", root->transform());
    // Returns the guide's own renderer and hands its arrows back through the reference. The arrows
    // are a child of the guide, so switching the guide on or off takes them along.
    const auto guide = [&](const std::string& name, SpriteRenderer*& arrows) {
        GameObject* go = Child(name, guides->transform());
        auto* sr = Strip(go, white, 5, kGuideWidth, 1.0f);
        arrows = Strip(Child(name + "Arrows", go->transform()), head, 6, kGuideWidth, 1.0f);
        arrows->setDrawMode(Engine::SpriteDrawMode::Tiled);
        go->SetActive(false);
        return sr;
    };
    SpriteRenderer* arrows = nullptr;
    line->guideOne = guide("GuideOne", arrows);
    // Stored before the next call to guide, which overwrites the shared local.
    line->guideOneArrows = arrows;
    line->guideTwo = guide("GuideTwo", arrows);
    line->guideTwoArrows = arrows;
    const auto marker = [&](const std::string& name, Engine::Transform* under, const Engine::SpritePtr& sprite) {
        GameObject* go = Child(name, under);
        Sprite(go, sprite, 5);
        go->SetActive(false);
        return go->transform();
    };
    line->circleOne = marker("CircleOne", guides->transform(), ghost);
    line->circleTwo = marker("CircleTwo", guides->transform(), ghost);
    line->circleThree = marker("CircleThree", guides->transform(), coinGhost);
    GameObject* target = Child("TargetTrajectory", guides->transform());
    line->targetTrajectoryParent = target->transform();
    // The offset is on the child, so turning the parent swings this guide around the parent's
    // origin at a fixed distance.
    GameObject* last = Child("GuideLast", target->transform(), {0.0f, Trajectory::GUIDE_LAST_OFFSET, 0.0f});
    line->guideLast = Strip(last, white, 5, kGuideWidth, 1.0f);
    line->guideLastArrows = Strip(Child("GuideLastArrows", last->transform()), head, 6, kGuideWidth, 1.0f);
    line->guideLastArrows->setDrawMode(Engine::SpriteDrawMode::Tiled);
    line->coinCircleTransform = marker("CoinCircle", guides->transform(), coinGhost);
    line->coinCircleTransform->gameObject()->SetActive(true);
    target->SetActive(false);
    // Only the images are switched off: the Trajectory component sits on lineRoot, which stays
    // active, and the parts below keep their own active flags for when the images are shown again.
    images->SetActive(false);
    // Kept at the end so that the handles set above are in place when it runs.
    striker->SetDefaultValues();
    return striker;
}

}  // namespace Kovra::Verivi
