/*
 * Builds a player slot's two speech bubbles in code and stores them in the slot. Balloon makes the
 * part they share: the painted background, the opening and closing clips and the bubble component.
 * AddSpeechBubbles then adds the text or picture inside.
 */
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/HudParts.h"
#include "hud/PlayerItemView.h"
#include "hud/chat/ChatArt.h"
#include "hud/chat/ChatPrefabs.h"

namespace Prefabs {

namespace {

using namespace Kovra::Verivi;
using Engine::RectTransform;
using Engine::Vector2;
using HudParts::Flat;
using HudParts::Label;
using HudParts::Node;

constexpr const char* kIn = "BubbleIn";
constexpr const char* kOut = "BubbleOut";
constexpr float kInSeconds = 0.22f;
constexpr float kOutSeconds = 0.25f;

// One curve drives both axes, so the bubble keeps its proportions while it scales.
std::shared_ptr<Engine::AnimationClip> ScaleClip(const char* name, float length, Engine::AnimationCurve scale) {
    return std::make_shared<Engine::AnimationClip>(Engine::AnimationClip{
        name, length, false, {{"", Engine::ClipProperty::ScaleX, scale}, {"", Engine::ClipProperty::ScaleY, scale}}, {}});
}

// The bubble pops out of its tail and shrinks back into it.
template <class Bubble>
Bubble* Balloon(const char* name, Engine::Transform* panel, Vector2 size, Vector2 tail) {
    RectTransform* node = Node(name, panel, size);
    // The pivot at the tail, so the bubble grows out of it.
    node->setPivot({0.2f, 1.0f});
    node->setAnchoredPosition(tail);
    Flat(node, {1, 0.98f, 0.93f, 1}, false,
         ChatArt::Bubble(HudParts::Art(), static_cast<int>(size.x), static_cast<int>(size.y)));
    auto* clips = node->gameObject()->AddComponent<Engine::ClipPlayer>();
    // Overshoots before settling: scale 0 at the start, 1.08 at 0.7 * 0.22 = 0.154 s, then 1 at
    // 0.22 s.
    clips->AddClip(ScaleClip(kIn, kInSeconds, {{0, 0, 0, 0}, {0.7f * kInSeconds, 1.08f, 0, 0}, {kInSeconds, 1, 0, 0}}), kIn);
    // Swells to 1.08 at 0.3 * 0.25 = 0.075 s, then shrinks to 0 at 0.25 s.
    clips->AddClip(ScaleClip(kOut, kOutSeconds, {{0, 1, 0, 0}, {0.3f * kOutSeconds, 1.08f, 0, 0}, {kOutSeconds, 0, 0, 0}}), kOut);
    clips->defaultClip = kIn;
    // Show only activates the object and plays no clip itself, so the opening depends on this flag
    // and the default clip.
    clips->playOnEnable = true;
    auto* bubble = node->gameObject()->AddComponent<Bubble>();
    bubble->animator = clips;
    // Must be the name the closing clip was added under, because Hide plays it and
    // HideAfterAnimation measures it by that name.
    bubble->clipOut = kOut;
    node->gameObject()->SetActive(false);
    return bubble;
}

}  // namespace

void AddSpeechBubbles(PlayerItemView& slot, Engine::Transform* panel, Vector2 at) {
    constexpr float tail = 26.0f;  // the painted tail's height
    auto* message = Balloon<PlayerMessageView>("ChatBubble", panel, {380, 120}, at);
    // The offset is -26 * 0.5 - 3 = -16, which moves the text away from the tail and into the
    // balloon's body.
    message->messageText = Label("Text", message->transform(), {350, 80}, {0, -tail * 0.5f - 3}, 40, {0.28f, 0.16f, 0.06f, 1});
    message->messageText->wrap = false;
    slot.chatView = message;

    auto* emoji = Balloon<PlayerEmojiView>("EmojiBubble", panel, {170, 170}, at);
    emoji->emojiImage = Flat(Node("Emoji", emoji->transform(), {118, 118}, {0, -tail * 0.5f - 3}), Engine::Color::white());
    slot.emojiView = emoji;
}

}  // namespace Prefabs
