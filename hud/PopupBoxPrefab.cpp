/*
 * Builds the message popup as a tree of nodes and hands its parts to the PopupBoxView on the root.
 * The root stays active while the Popup node under it starts hidden, so the view can go on running
 * with nothing on screen. Pucks, second text and sparkles are built once and start hidden, and the
 * view then switches them on and off. Without an art kit the same nodes are built with null
 * sprites.
 */
#include "hud/PopupBoxPrefab.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/render/ArtKit.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/HudParts.h"
#include "hud/PopupBoxView.h"
#include "menus/anim/AnimationLibrary.h"
#include "menus/anim/PopUpAnimation.h"

namespace Prefabs {

namespace {

using Engine::Color;
using Engine::RectTransform;
using HudParts::Flat;
using HudParts::Label;
using HudParts::Node;

constexpr float kWidth = 1000.0f;
constexpr float kHeight = 130.0f;
constexpr float kPuck = 50.0f;
constexpr int kStar = 64;

// A four-pointed star with a soft core, white so each image tints it.
Engine::SpritePtr StarPicture(Engine::ArtKit* art) {
    if (art == nullptr) return nullptr;
    return Engine::Sprite::Create(art->Get("hud:popup:star", kStar, kStar, [](Engine::Image& img) {
        // Distances are measured from the centre to the pixel's middle and divided by the half
        // size, so 0 is the centre and 1 the picture's edge.
        const float c = kStar * 0.5f;
        for (int y = 0; y < kStar; ++y) {
            for (int x = 0; x < kStar; ++x) {
                const float dx = std::fabs(static_cast<float>(x) + 0.5f - c) / c;
                const float dy = std::fabs(static_cast<float>(y) + 0.5f - c) / c;
                // Two thin diamonds crossed, thinning towards their tips.
                const float arm = std::max(1.0f - (dx + 6.0f * dy), 1.0f - (dy + 6.0f * dx));
                // The core fades to nothing at 0.35 of the half size. Arms are multiplied by 3 so
                // they stay solid until near their rim: at dx 0.5, dy 0.05 the arm is 1 - 0.8 =
                // 0.2, giving a coverage of 0.6.
                const float core = 1.0f - std::sqrt(dx * dx + dy * dy) / 0.35f;
                const float coverage = std::clamp(std::max(arm * 3.0f, core), 0.0f, 1.0f);
                if (coverage > 0.0f) Engine::Paint::BlendPixel(img, x, y, Color::white(), coverage);
            }
        }
    }));
}

// The stars of one side twinkle one after another, round and round.
std::shared_ptr<Engine::AnimationClip> TwinkleClip() {
    Engine::AnimationClip clip{"Twinkle", 0.9f, true, {}, {}};
    for (int k = 0; k < 3; ++k) {
        // Each star has its own third of the 0.9 s. Star 1 rests at 0.2 until 0.3 s, peaks at full
        // size at 0.45 s and is back at 0.2 by 0.6 s.
        const float t0 = 0.3f * static_cast<float>(k);
        const Engine::AnimationCurve scale{{0.0f, k == 0 ? 1.0f : 0.2f, 0, 0}, {t0, 0.2f, 0, 0}, {t0 + 0.15f, 1.0f, 0, 0},
                                           {t0 + 0.3f, 0.2f, 0, 0}, {0.9f, k == 0 ? 1.0f : 0.2f, 0, 0}};
        // These paths must equal the node names given in Sparkles, or the curves find no star to
        // scale.
        const std::string path = "Star" + std::to_string(k);
        clip.curves.push_back({path, Engine::ClipProperty::ScaleX, scale});
        clip.curves.push_back({path, Engine::ClipProperty::ScaleY, scale});
    }
    return std::make_shared<Engine::AnimationClip>(std::move(clip));
}

Engine::GameObject* Sparkles(const char* name, Engine::Transform* parent, float x, Engine::ArtKit* art) {
    RectTransform* root = Node(name, parent, {160, 160}, {x, 0});
    const Engine::SpritePtr star = StarPicture(art);
    const struct {
        float x, y, size;
    } stars[] = {{0, 20, 74}, {-40, -34, 44}, {42, -28, 52}};
    // The count matches the three curve pairs of TwinkleClip; a fourth star would stand still.
    for (int k = 0; k < 3; ++k) {
        RectTransform* node = Node("Star" + std::to_string(k), root, {stars[k].size, stars[k].size}, {stars[k].x, stars[k].y});
        Flat(node, {1.0f, 0.88f, 0.45f, 1.0f}, false, star);
    }
    auto* animator = root->gameObject()->AddComponent<Engine::Animator>();
    animator->AddState("Twinkle", TwinkleClip());
    animator->setDefaultState("Twinkle");
    // Hidden until the view's KingCoverEffect turns both sides on.
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

Engine::GameObject* Puck(const char* name, Engine::Transform* parent, float x, const char* mark, Color fill, Engine::ArtKit* art) {
    RectTransform* node = Node(name, parent, {kPuck, kPuck}, {x, 0});
    Flat(node, fill, false, art != nullptr ? Engine::Sprite::Create(art->Circle(static_cast<int>(kPuck), Color::white())) : nullptr);
    Label("Mark", node, {kPuck, kPuck}, {0, 0}, 30, {0.15f, 0.1f, 0.05f, 1})->text = mark;
    node->gameObject()->SetActive(false);
    return node->gameObject();
}

// A slope of 1 at both keys keeps the curve straight, so 0.25 of the time gives 0.25 of the way.
Engine::AnimationCurve Linear() { return Engine::AnimationCurve{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}; }

}  // namespace

Kovra::Verivi::PopupBoxView* CreatePopupBox(Engine::Transform* parent, Engine::Vector2 at) {
    using Kovra::Verivi::PopUpAnimation;
    using Kovra::Verivi::PopupBoxView;
    Engine::ArtKit* art = HudParts::Art();
    RectTransform* root = Node("PopupBox", parent, {kWidth, kHeight}, at);
    // On the root rather than the Popup node: the view's hide timer and Update must not depend on
    // a node that is switched off between messages.
    auto* view = root->gameObject()->AddComponent<PopupBoxView>();

    RectTransform* popupNode = Node("Popup", root, {kWidth, kHeight});
    popupNode->gameObject()->SetActive(false);
    RectTransform* content = Node("Content", popupNode, {kWidth, kHeight});
    content->gameObject()->AddComponent<Engine::CanvasGroup>();
    // A corner radius of half the height, 65, rounds the ends into half circles.
    Flat(content, {0.08f, 0.05f, 0.03f, 0.85f}, false,
         art != nullptr ? Engine::Sprite::Create(art->RoundedRect(static_cast<int>(kWidth), static_cast<int>(kHeight), kHeight * 0.5f, Color::white()))
                        : nullptr);
    // A plain message fills the pill; with pucks the texts sit either side of the icons.
    view->textMassage = Label("Text", content, {kWidth - 80, kHeight}, {0, 0}, 54, {1, 0.95f, 0.7f, 1});
    // The box runs from 120 to 480, clear of the last run puck, which ends at 109.
    view->textAfterPucks = Label("TextAfterPucks", content, {360, kHeight}, {300, 0}, 48, {1, 0.95f, 0.7f, 1});
    view->textAfterPucks->gameObject()->SetActive(false);
    // The wicket puck sits in the middle, where it would overlap run pucks 2 and 4, so the view
    // shows either this one or the four.
    view->puckW = Puck("PuckW", content, 0, "W", {0.95f, 0.45f, 0.6f, 1}, art);
    const struct {
        const char* name;
        const char* mark;
        float x;
    } runs[] = {{"Puck1", "1", -84}, {"Puck2", "2", -28}, {"Puck4", "4", 28}, {"Puck6", "6", 84}};
    // Same order as the runs above, since the index pairs them; a swap would put a puck in the
    // wrong field.
    Engine::Ref<Engine::GameObject>* slots[] = {&view->puck1, &view->puck2, &view->puck4, &view->puck6};
    for (int k = 0; k < 4; ++k) *slots[k] = Puck(runs[k].name, content, runs[k].x, runs[k].mark, {0.96f, 0.9f, 0.78f, 1}, art);
    // Centred 20 inside each end of the pill, the 160 wide sparkles reach 60 beyond it.
    view->kingCoverLeftPS = Sparkles("KingCoverLeft", content, -kWidth * 0.5f + 20.0f, art);
    view->kingCoverRightPS = Sparkles("KingCoverRight", content, kWidth * 0.5f - 20.0f, art);

    // The animation sits on the Popup node, whose active state the view's IsOnScreen reads through
    // this component.
    auto* pop = popupNode->gameObject()->AddComponent<PopUpAnimation>();
    pop->objectContent = Engine::Ref<Engine::GameObject>(content->gameObject());
    pop->animationTime = 0.25f;
    pop->curveMovement = Linear();
    pop->curveScale = Kovra::Verivi::AnimationLibrary::Curve("easeOutBack");
    pop->curveAlpha = Linear();
    // The back key belongs to the pause popup, never to a passing message.
    pop->canBeBack = false;
    view->popUpAnimation = Engine::Ref<PopUpAnimation>(pop);
    return view;
}

}  // namespace Prefabs
