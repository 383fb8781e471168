/*
 * Builds one side's panel from the authored look and wires its parts into the TeamPanelView on the
 * root. Later siblings are drawn over earlier ones, so the order of creation is the layering:
 * glow, face, border, player, counters, goal message, bubbles. The groups for the single variants
 * are all built at once and start hidden, and modeTeamViewInfos records which of them belong to
 * which variant. The look's lists are indexed without a check here, so it should come from
 * TeamPanelLook::Load or keep the built-in lengths.
 */
#include "hud/TeamPanelPrefab.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/render/ArtKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/HudParts.h"
#include "hud/TeamPanelView.h"
#include "hud/TurnIndicator.h"
#include "hud/chat/ChatPrefabs.h"
#include "inventory/art/CosmeticArt.h"
#include "menus/anim/AnimationLibrary.h"

namespace Prefabs {

namespace {

using namespace Kovra::Verivi;
using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;
using HudParts::Flat;
using HudParts::Label;
using HudParts::Node;

constexpr int kWidth = 500;
constexpr int kHeight = 190;
constexpr float kCorner = 28.0f;
constexpr float kBorder = 18.0f;
// Measured from the panel's centre, with the edges at -250 and 250. The 164 wide ring therefore
// spans -247 to -83 and leaves the right side to the texts.
constexpr float kAvatarX = -165.0f;
constexpr float kRing = 164.0f;
constexpr float kRowY = -32.0f;

// White pictures, tinted by their images, so one painting serves every colour.
Engine::SpritePtr Painted(Engine::ArtKit* art, const std::string& key, int w, int h, void (*paint)(Engine::Image&)) {
    // With no art kit the sprite is null and the caller still builds its node. The painter is a
    // plain function pointer, so the lambdas passed in cannot capture and use only the constants
    // above.
    if (art == nullptr) return nullptr;
    return Engine::Sprite::Create(art->Get(key, w, h, paint));
}

Engine::SpritePtr PanelFace(Engine::ArtKit* art) {
    return Painted(art, "hud:panel:face", kWidth, kHeight, [](Engine::Image& img) {
        Engine::Paint::FillRoundedRect(img, 0, 0, kWidth, kHeight, kCorner, Color::white());
    });
}

Engine::SpritePtr PanelBorder(Engine::ArtKit* art) {
    return Painted(art, "hud:panel:border", kWidth, kHeight, [](Engine::Image& img) {
        // The outline is inset by half the stroke on each side, giving 482 by 172 with a corner
        // radius of 19, to keep the wide stroke within the picture.
        const float half = kBorder * 0.5f;
        Engine::Paint::StrokeRoundedRect(img, half, half, kWidth - kBorder, kHeight - kBorder, kCorner - half, kBorder, Color::white());
    });
}

// A soft halo just outside the panel's edge.
Engine::SpritePtr PanelGlow(Engine::ArtKit* art) {
    return Painted(art, "hud:panel:glow", kWidth + 40, kHeight + 40, [](Engine::Image& img) {
        for (int k = 0; k < 10; ++k) {
            // Ten outlines step outwards by 2 while their alpha falls from 0.16 to 0.016. The last
            // has grown by 18, which fits the margin of 20 that the picture keeps around the
            // panel.
            const float grow = 2.0f * static_cast<float>(k);
            const float alpha = 0.16f * (1.0f - static_cast<float>(k) / 10.0f);
            Engine::Paint::StrokeRoundedRect(img, 20 - grow, 20 - grow, kWidth + 2 * grow, kHeight + 2 * grow, kCorner + grow, 3.0f,
                                             {1, 1, 1, alpha});
        }
    });
}

Engine::SpritePtr Pill(Engine::ArtKit* art, int w, int h) {
    if (art == nullptr) return nullptr;
    return Engine::Sprite::Create(art->RoundedRect(w, h, static_cast<float>(h) * 0.5f, Color::white()));
}

Engine::SpritePtr Disc(Engine::ArtKit* art, int diameter) {
    if (art == nullptr) return nullptr;
    return Engine::Sprite::Create(art->Circle(diameter, Color::white()));
}

// A small badge with its caption, hidden until the panel's binding shows it.
Engine::GameObject* Badge(const char* name, Engine::Transform* parent, Engine::ArtKit* art, const char* caption, Color fill) {
    RectTransform* node = Node(name, parent, {150, 52}, {0, 0});
    Flat(node, fill, false, Pill(art, 150, 52));
    Label("Caption", node, {150, 52}, {0, 0}, 30, Color::black())->text = caption;
    node->gameObject()->SetActive(false);
    return node->gameObject();
}

// The player's picture in its frame, the pulse that plays on the player's turn, and the ring.
PlayerItemView Player(Engine::Transform* profile, Engine::ArtKit* art, const TeamPanelLook& look,
                      TeamPanelView& view) {
    PlayerItemView slot;
    const CosmeticArt cosmetics(art);

    // Made first so that it lies behind the picture; at 140 across it shows 10 around the 120 wide
    // picture.
    RectTransform* glowNode = Node("ProfileGlow", profile, {140, 140}, {kAvatarX, 0});
    Flat(glowNode, Color::white(), false, Disc(art, 140));
    auto* glow = glowNode->gameObject()->AddComponent<ColorLerpWithCurve>();
    glow->colors = AnimationLibrary::Gradient(look.profileGlowGradient);
    glow->animationCurve = AnimationLibrary::Curve("linear");
    glow->speed = look.profileGlowSpeed;
    glow->disableScriptAfterAnimation = true;
    glow->onDisableColorPosition = 0.0f;
    // Built disabled, so nothing plays until it is enabled; the picture's pulse further down
    // starts the same way.
    glow->setEnabled(false);
    view.playerProfileGlow = glow;

    // The ring runs over a dark track, so the part of the turn spent reads as an empty groove.
    const Engine::SpritePtr ringPicture = art != nullptr ? Engine::Sprite::Create(art->RingTexture(164, 14, Color::white())) : nullptr;
    // Track and ring share one picture, size and place, so the filled part covers the groove
    // exactly.
    Flat(Node("RingTrack", profile, {kRing, kRing}, {kAvatarX, 0}), {0.05f, 0.04f, 0.03f, 0.92f}, false, ringPicture);
    RectTransform* ringNode = Node("TimerRing", profile, {kRing, kRing}, {kAvatarX, 0});
    Engine::UI::Image* ringImage = Flat(ringNode, {0, 1, 0, 0.5f}, false, ringPicture);
    ringImage->type = Engine::ImageType::Filled;
    ringImage->fillMethod = Engine::FillMethod::Radial360;
    ringImage->fillOrigin = 2;
    ringImage->fillClockwise = true;
    // The ring starts empty, and the spark is hidden to match.
    ringImage->setFillAmount(0.0f);
    auto* ring = ringNode->gameObject()->AddComponent<TurnIndicator>();
    ring->turnIndicatorImage = ringImage;
    ring->animationCurve = AnimationLibrary::Curve(look.ringBlinkCurve);

    // The spark rides the ring's moving end: a pivot at the ring's centre turned to the fill's angle.
    RectTransform* pivot = Node("FillGlow", ringNode, {0, 0}, {0, 0});
    // The pivot has no size, so the offset alone sets the radius: 82 for the ring's outer edge
    // less 7, half of its 14 wide band, puts the spark at 75, in the middle of the band.
    Flat(Node("Spark", pivot, {26, 26}, {0, kRing * 0.5f - 7.0f}), {1, 1, 0.85f, 1}, false, Disc(art, 26));
    auto* fillGlow = pivot->gameObject()->AddComponent<ProfileTimerFillGlow>();
    fillGlow->fillImage = ringImage;
    fillGlow->glow = pivot;
    // The angles for an empty and a full ring. With the built-in 0 and -360 and a linear curve, a
    // half-full ring turns the pivot to -180. Negative angles turn clockwise, as the fill does, so
    // changing one direction needs the other changed too.
    fillGlow->rotationPoints = {look.glowRotation[0], look.glowRotation[1]};
    fillGlow->animationCurve = AnimationLibrary::Curve("linear");
    pivot->gameObject()->SetActive(false);
    ring->fillGlow = fillGlow;
    slot.imageTimerFill = ring;

    RectTransform* pictureNode = Node("Picture", profile, {120, 120}, {kAvatarX, 0});
    slot.imageProfilePic = Flat(pictureNode, Color::white(), false, cosmetics.Avatar(0));
    auto* pulse = pictureNode->gameObject()->AddComponent<AnimateScaleWithCurve>();
    pulse->startSize = Engine::Vector3::one();
    // With the built-in 1.12 the picture grows from 120 to about 134 where the curve reaches 1.
    pulse->endSize = {look.pulseSize[0], look.pulseSize[1], look.pulseSize[2]};
    pulse->speed = look.pulseSpeed;
    pulse->animationCurve = AnimationLibrary::Curve(look.pulseCurve);
    pulse->disableScriptAfterAnimation = true;
    pulse->setEnabled(false);
    slot.playerProfileScaleAnimation = pulse;
    // A child of the picture, so the pulse scales the frame along with it.
    slot.imageFrame = Flat(Node("Frame", pictureNode, {132, 132}, {0, 0}), Color::white(), false, cosmetics.Frame(0));

    // The box runs from -75 to 235, starting just right of the ring.
    slot.textPlayerNameSide = Label("Name", profile, {310, 64}, {80, 45}, 42, TeamPanelLook::ColourOf(look.nameColour),
                                    Engine::TextAnchor::MiddleLeft);
    slot.textPlayerNameSide->wrap = false;
    // The bottom name and coin count texts stay empty because this panel builds neither, so users
    // of the slot must check them. The bubble views are not set here either; AddSpeechBubbles gets
    // the slot once it is in the view's list.
    return slot;
}

}  // namespace

TeamPanelView* CreateTeamPanel(const char* name, Engine::Transform* parent, Vector2 at, const TeamPanelLook& look) {
    Engine::ArtKit* art = HudParts::Art();
    RectTransform* root = Node(name, parent, {kWidth, kHeight}, at);
    auto* view = root->gameObject()->AddComponent<TeamPanelView>();

    // First child, so the face covers its middle and only the 20 wide rim shows.
    RectTransform* glowNode = Node("Glow", root, {kWidth + 40, kHeight + 40}, {0, 0});
    Flat(glowNode, TeamPanelLook::ColourOf(look.glow), false, PanelGlow(art));
    view->glowImage = glowNode->gameObject()->AddComponent<Engine::CanvasGroup>();
    view->glowImage->alpha = TeamPanelView::DIM_GLOW;
    // The glow reaches past the panel, so it must not take touches meant for what lies under it.
    view->glowImage->blocksRaycasts = false;

    Flat(Node("Face", root, {kWidth, kHeight}), TeamPanelLook::ColourOf(look.background), false, PanelFace(art));
    // Both colours are stored before the border is made, as the border reads the inactive one back
    // for its starting colour.
    view->playerBorderActiveColor = TeamPanelLook::ColourOf(look.borderActive);
    view->playerBorderDeactiveColor = TeamPanelLook::ColourOf(look.borderDeactive);
    view->playerTimerBorder = Flat(Node("Border", root, {kWidth, kHeight}), view->playerBorderDeactiveColor, false, PanelBorder(art));

    RectTransform* profile = Node("Profile", root, {kWidth, kHeight});
    view->playerProfileCanvasGroup = profile->gameObject()->AddComponent<Engine::CanvasGroup>();
    // Dims the ring, picture and name together through their common parent. With the dim glow and
    // the inactive border, this is the resting look the panel starts in.
    view->playerProfileCanvasGroup->alpha = 0.5f;
    view->playerProfileCanvasGroup->blocksRaycasts = false;
    view->players.push_back(Player(profile, art, look, *view));

    // The side's puck, in every variant.
    view->imageCoinType = Flat(Node("CoinType", root, {60, 60}, {-40, kRowY}), Color::white(), false, Disc(art, 60));

    const Color countColour = TeamPanelLook::ColourOf(look.countColour);
    // As large as the panel and centred on it, so its children use panel coordinates and one
    // switch hides the count and the bar together. Points below works the same way.
    RectTransform* pocketed = Node("Pocketed", root, {kWidth, kHeight});
    view->textPoints = Label("Count", pocketed, {80, 64}, {40, kRowY}, 52, countColour, Engine::TextAnchor::MiddleLeft);
    RectTransform* track = Node("Bar", pocketed, {120, 16}, {150, kRowY});
    Flat(track, {0, 0, 0, 0.55f}, false, Pill(art, 120, 16));
    // The bar's fill moves its right edge over the whole track.
    RectTransform* fillNode = HudParts::Stretched("Fill", track);
    Flat(fillNode, countColour, false, Pill(art, 120, 16));
    auto* fill = fillNode->gameObject()->AddComponent<UIPerfectFill>();
    fill->rectTransform = fillNode;
    // Must equal the width of the track above; otherwise a full bar would end short of the track
    // or run beyond it.
    fill->totalWidth = 120.0f;
    view->pointsFillImage = fill;
    pocketed->gameObject()->SetActive(false);

    RectTransform* points = Node("Points", root, {kWidth, kHeight});
    // The same node is listed in modeTeamViewInfos below, so two fields of the view can switch it.
    view->scorePoints = points->gameObject();
    view->textScorePoints = Label("Score", points, {90, 64}, {40, kRowY}, 52, countColour, Engine::TextAnchor::MiddleLeft);
    Label("Of", points, {30, 64}, {110, kRowY}, 40, {1, 1, 1, 0.7f})->text = std::string(1, '/');
    view->targetText = Label("Target", points, {90, 64}, {165, kRowY}, 40, {1, 1, 1, 0.85f}, Engine::TextAnchor::MiddleLeft);
    // This small row spans -91 to -61, just inside the panel's bottom edge at -95.
    Label("NeedCaption", points, {90, 30}, {40, -76}, 24, {1, 1, 1, 0.7f}, Engine::TextAnchor::MiddleLeft)->text = "to go";
    view->runsNeeded = Label("Needed", points, {90, 30}, {120, -76}, 24, countColour, Engine::TextAnchor::MiddleLeft);
    points->gameObject()->SetActive(false);

    // Both badges are centred in this node and would cover each other, so only one can be read at
    // a time.
    RectTransform* roles = Node("Roles", root, {150, 52}, {120, kRowY});
    view->bowling = Badge("Bowling", roles, art, "BOWLING", {0.55f, 0.8f, 1.0f, 1});
    view->batting = Badge("Batting", roles, art, "BATTING", {1.0f, 0.85f, 0.4f, 1});
    roles->gameObject()->SetActive(false);

    RectTransform* colourPuck = Node("CoinTypeCricketStyle", root, {44, 44}, {215, 45});
    view->imageCoinTypeCricketStyle = Flat(colourPuck, Color::white(), false, Disc(art, 44));
    colourPuck->gameObject()->SetActive(false);

    // Not tied to a variant in the list below, so its visibility is handled apart through
    // cgKingHolder.
    RectTransform* queen = Node("King", root, {48, 48}, {215, kRowY});
    Flat(queen, {0.92f, 0.3f, 0.45f, 1}, false, Disc(art, 48));
    view->cgKingHolder = queen->gameObject()->AddComponent<Engine::CanvasGroup>();
    queen->gameObject()->SetActive(false);

    // Black and white shares its group with disc pool, and free style shares Points with cricket
    // style, which adds the colour puck. A new variant group should start hidden and be listed
    // here, or nothing links it to its variant.
    view->modeTeamViewInfos = {
        {VeriviGame::BLACK_AND_WHITE, {pocketed->gameObject()}},
        {VeriviGame::DISC_POOL, {pocketed->gameObject()}},
        {VeriviGame::FREE_STYLE, {points->gameObject()}},
        {VeriviGame::CRICKET, {roles->gameObject()}},
        {VeriviGame::CRICKET_STYLE, {points->gameObject(), colourPuck->gameObject()}},
    };

    // The centre is at -95 - 50 = -145 and the height 66, so the message hangs below the panel
    // with its top at -112, leaving a gap of 17.
    RectTransform* goal = Node("GoalMessage", root, {480, 66}, {0, -kHeight * 0.5f - 50.0f});
    Flat(goal, {0.1f, 0.07f, 0.05f, 0.85f}, false, Pill(art, 480, 66));
    auto* message = goal->gameObject()->AddComponent<DeactiveObject>();
    message->canvasGroup = goal->gameObject()->AddComponent<Engine::CanvasGroup>();
    // The message lies outside the panel, so touches have to pass through it.
    message->canvasGroup->blocksRaycasts = false;
    message->messageToSet = Label("Text", goal, {460, 60}, {0, 0}, 34, {1, 0.95f, 0.7f, 1});
    message->timeToDeactivate = look.goalMessageSeconds;
    goal->gameObject()->SetActive(false);
    view->coinMessageObject = message;
    // Last, so the bubbles are drawn over the panel and its goal message.
    AddSpeechBubbles(view->players[0], root, {kAvatarX, -kHeight * 0.5f + 10.0f});
    return view;
}

}  // namespace Prefabs
