// The world-space strip under the cards: coins whose highlights play in turn, a striker with a
// blinking ring and a scrolling aim line, a particle effect tinted for the epic card, and slow motion.
#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "menus/anim/AnimationLibrary.h"
#include "menus/anim/ColorLerpAnimation.h"
#include "menus/anim/ParticleColorChange.h"
#include "menus/anim/PlayEffectWithDelay.h"
#include "menus/anim/SlowMo.h"
#include "menus/anim/TrajectoryArrowAnimation.h"
#include "menus/showcase/ShowcaseParts.h"

namespace Kovra::Verivi::Showcase {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

// World units are canvas pixels ÷ 100; the strip's centre line.
constexpr float kStripY = -7.9f;

Engine::SpriteRenderer* WorldSprite(const std::string& name, Engine::Transform* parent, Engine::SpritePtr sprite, Vector3 at,
                                    int order) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->setLocalPosition(at);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->setSprite(std::move(sprite));
    renderer->setSortingOrder(order);
    return renderer;
}

// Makes one of two kinds. A looping sparkle starts by itself and emits steadily; the other stays
// quiet until something plays it and then gives a single burst.
Engine::ParticleSystem* Sparkle(Engine::Transform* parent, Color color, bool looping) {
    GameObject* object = GameObject::Create("Sparkle", parent);
    auto* sparkle = object->AddComponent<Engine::ParticleSystem>();
    sparkle->playOnAwake = looping;
    sparkle->looping = looping;
    sparkle->duration = 0.6f;
    sparkle->startLifetime = 0.7f;
    sparkle->startSpeed = 1.4f;
    sparkle->startSize = 0.16f;
    sparkle->startColor = color;
    // At 14 a second and a lifetime of 0.7 s, about ten particles are alive at once. The one-shot
    // kind has no steady rate and throws its 24 at time 0.
    sparkle->rateOverTime = looping ? 14.0f : 0.0f;
    if (!looping) sparkle->bursts = {{0.0f, 24}};
    // The colour keys are white throughout, so the start colour isn't altered; only the alpha
    // falls, from 1 at birth to 0 at the end.
    sparkle->colorOverLifetime.SetKeys({{Color::white(), 0.0f}, {Color::white(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    sparkle->sortingOrder = 5;
    return sparkle;
}

// Sets three coins at x -3.9, -2.9 and -1.9 and gives each a one-shot sparkle. The sparkles join
// the effect list from left to right, and the director starts the whole list every four seconds.
void Coins(Stage& stage, Engine::Transform* strip) {
    const Engine::SpritePtr coin = stage.art.Coin(70);
    auto* highlight = strip->gameObject()->AddComponent<PlayEffectWithDelay>();
    highlight->delay = 0.35f;
    highlight->loopDelay = 0.6f;
    highlight->playLoop = 2;
    for (int k = 0; k < 3; ++k) {
        Engine::SpriteRenderer* disc = WorldSprite("Coin" + std::to_string(k), strip, coin, {-3.9f + 1.0f * k, 0, 0}, 2);
        highlight->effects.emplace_back(Sparkle(disc->transform(), {1.0f, 0.85f, 0.35f, 1}, false));
    }
    Ref<PlayEffectWithDelay> target(highlight);
    stage.director->Every(0.7f, 4.0f, [target] {
        if (target) target->PlayEffect();
    });
}

// The sparkle starts white and untinted, so the single colour change at 1.5 s can be seen.
void EpicSparkle(Stage& stage, Engine::Transform* strip) {
    GameObject* holder = GameObject::Create("EpicCard", strip);
    holder->transform()->setLocalPosition({-0.7f, 0, 0});
    Engine::ParticleSystem* sparkle = Sparkle(holder->transform(), Color::white(), true);
    auto* tint = holder->AddComponent<UIEffects::ParticleColorChange>();
    tint->_particleSystem = sparkle;
    // The card the rewards claim view would copy for epic striker cards.
    auto* epicTemplate = Node("EpicStrikerCardTemplate", stage.cards, {10, 10});
    // The node stays inactive and serves only as an object to compare with or pass on.
    epicTemplate->gameObject()->SetActive(false);
    // A static field, so this sets the template for every ParticleColorChange, not just this one.
    // The beat passes the same component, which is how the call stands for an epic card.
    UIEffects::ParticleColorChange::epicStrikerCardTemplate = Ref<Engine::Component>(epicTemplate);
    Ref<UIEffects::ParticleColorChange> target(tint);
    Ref<Engine::Component> card(epicTemplate);
    stage.director->Every(1.5f, 0.0f, [target, card] {
        if (target) target->ChangeColor(card.get());
    });
}

// The ring is a child of the striker, so it follows it, and it is drawn white so that its gold
// comes from the material's colour. Its blinking is started once, at 0.5 s.
void StrikerAndAim(Stage& stage, Engine::Transform* strip) {
    Engine::SpriteRenderer* striker = WorldSprite("Striker", strip, stage.art.Striker(90), {1.2f, 0, 0}, 3);
    Engine::SpriteRenderer* ringSprite = WorldSprite("Ring", striker->transform(), stage.art.Ring(120, 6, Color::white()), {}, 4);
    ringSprite->material().setColor({1.0f, 0.85f, 0.3f, 1});
    auto* blink = ringSprite->gameObject()->AddComponent<ColorLerpAnimation>();
    blink->sprite = ringSprite;
    Ref<ColorLerpAnimation> blinkRef(blink);
    stage.director->Every(0.5f, 0.0f, [blinkRef] {
        if (blinkRef) blinkRef->StartAnimation();
    });

    // The renderer and the scroller get the same material object, so what the scroller changes on
    // it shows on the line. Giving either one its own copy would leave the chevrons still.
    auto material = std::make_shared<Engine::Material>("kit:trajectory");
    Engine::SpriteRenderer* line =
        WorldSprite("AimLine", strip, MenuArt::World(stage.art.Chevrons(384, 48, 6), 137.0f), {3.3f, 0, 0}, 3);
    line->setSharedMaterial(material);
    auto* scroll = line->gameObject()->AddComponent<Kovra::TrajectoryArrowAnimation>();
    scroll->trajectoryMat = material;
    scroll->speed = 0.6f;
}

// Lowers the game's time scale for a while and shows the value on a label. The label is on the
// cards canvas, so its position is in canvas units, not world units.
void SlowMotion(Stage& stage, Engine::Transform* strip) {
    auto* slow = strip->gameObject()->AddComponent<SlowMo>();
    slow->slowMoRange = {1.0f, 0.2f};
    slow->speed = 2.5f;
    // Down and back up: the run ends at the curve's end, at full speed.
    slow->animCurve = AnimationLibrary::Curve("pulse");
    Ref<SlowMo> target(slow);
    // Due every 12 real seconds. The director counts unscaled time, so the slow motion doesn't
    // delay its own next run or the other beats.
    stage.director->Every(8.0f, 12.0f, [target] {
        if (target) target->StartAnimation(0.2f);
    });
    Engine::Text* label = Label("SlowMo", stage.cards, "", {500, 40}, {300, -900}, 24, {1.0f, 0.6f, 0.25f, 1});
    Ref<Engine::Text> labelRef(label);
    stage.director->EachFrame([labelRef](float) {
        if (!labelRef) return;
        const float scale = Engine::Time::timeScale();
        // Six decimals are cut to four characters, so 0.35 reads "SlowMo  x0.35". From 0.98 up the
        // label is blank, which hides it at normal speed.
        labelRef->text = scale < 0.98f ? "SlowMo  x" + std::to_string(scale).substr(0, 4) : "";
    });
}

}  // namespace

// Creates the strip as a root object and hangs everything else on it, so moving the strip moves
// the rail, coins, striker and aim line together. At y -7.9 it lies at -790 in canvas units, below
// the title at -612.
void BuildWorldStrip(Stage& stage) {
    Label("StripTitle", stage.cards, "PlayEffectWithDelay · ParticleColorChange · ColorLerpAnimation · TrajectoryArrowAnimation · SlowMo",
          {1040, 40}, {0, -612}, 20, {0.7f, 0.8f, 1.0f, 1});
    GameObject* strip = GameObject::Create("WorldStrip");
    strip->transform()->setPosition({0, kStripY, 0});
    WorldSprite("Rail", strip->transform(), stage.art.WoodRail(1000, 300), {0, 0, 0}, 0);
    Coins(stage, strip->transform());
    EpicSparkle(stage, strip->transform());
    StrikerAndAim(stage, strip->transform());
    SlowMotion(stage, strip->transform());
}

}  // namespace Kovra::Verivi::Showcase
