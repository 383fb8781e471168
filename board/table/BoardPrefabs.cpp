/*
 * Builds the playable board scene in code and returns its board component. Small painters turn
 * procedural pictures into sprites, the asset registry keeps the shared ones, and CreateBoard
 * assembles the objects and wires their references to each other. With no render system running
 * the art kit is null, the painters hand back null sprites, and the objects are still built, only
 * without these pictures. Order matters: the registry is filled before the board face and the
 * coins read it, the pockets exist before their markers, and the seats exist before the strikers
 * placed on them.
 */
#include "board/table/BoardPrefabs.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/physics/PhysicsModelAssets.h"
#include "board/player/Striker.h"
#include "board/player/StrikerPrefab.h"
#include "board/table/BoardFeedbackLook.h"
#include "board/table/Coin.h"
#include "board/table/CoinShadow.h"
#include "board/table/PhysicsBody.h"
#include "board/table/PhysicsManager.h"
#include "board/table/PlayerCoins.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "board/table/VeriviWall.h"
#include "board/table/VerivisHolder.h"
#include "board/views/HoleObjectIntroAnimation.h"
#include "board/views/PocketFeedbacksBoardCam.h"
#include "core/assets/AssetManager.h"
#include "core/assets/CameraManager.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/object/World.h"
#include "engine/query2d/Collider2D.h"
#include "engine/render/ArtKit.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/anim/Animation.h"
#include "menus/anim/TimedObjectFloatAnimation.h"
#include "menus/anim/PlayEffectWithDelay.h"
#include "board/table/ShotSearchColliders.h"

namespace Prefabs {

namespace {

using namespace Kovra::Verivi;
using Engine::GameObject;
using Engine::Vector3;

constexpr float kHalfSide = kBoardHalfSide;
constexpr float kRimLimit = 4.75f;     // the farthest a body's rim reaches
constexpr float kBoardWorld = 12.4f;   // the frame around the playing surface
// 744 pixels over 12.4 units gives 60 pixels per unit. A different value keeps the board's size in
// the world, because the sprite's scale is derived from both constants, but the strokes that
// BoardFace gives in plain pixels would look thinner or thicker, and with a much larger value its
// dotted lines would fall apart into dots.
constexpr int kBoardPixels = 744;
// The width of the world the camera shows for the square board: its frame with a thin margin, so
// the board fills the short side of the screen.
constexpr float kSquareBoardCameraWidth = 13.2f;
constexpr int kFacePixels = 64;  // a coin's picture, across its diameter

// The position is relative to the parent, so pockets, walls and seats can be given in board
// coordinates and still move with the board.
GameObject* Child(const std::string& name, Engine::Transform* parent, Vector3 local = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setLocalPosition(local);
    return go;
}

// Paints a round piece with two decorative rings; coins and their shadows share it. The body's
// radius of 30 in a 64 pixel picture leaves a clear margin of 2 pixels, which keeps the edge from
// being cut off.
Engine::SpritePtr Disc(Engine::ArtKit* art, const std::string& key, Engine::Color body, Engine::Color ring) {
    if (art == nullptr) return nullptr;
    auto tex = art->Get(key, 64, 64, [body, ring](Engine::Image& img) {
        Engine::Paint::FillCircle(img, 32, 32, 30, body);
        Engine::Paint::Ring(img, 32, 32, 21, 2.5f, ring);
        Engine::Paint::Ring(img, 32, 32, 12, 2.0f, ring);
    });
    // The whole 64 pixel picture spans one coin diameter, margin included, so the visible disc is
    // 30/32 of the coin's physical radius. The number faces use the same scale and therefore line
    // up with the disc.
    return Engine::Sprite::Create(tex, {0.5f, 0.5f}, 64.0f / (2.0f * Coin::RADIUS));
}

// A short burst of gold sparks round a coin, played when its side's turn starts.
Engine::ParticleSystem* Glint(Engine::Transform* coin) {
    auto* glint = Child("Glint", coin)->AddComponent<Engine::ParticleSystem>();
    // The sparks wait to be started from outside; the highlight built in AddHighlight holds the
    // references for that.
    glint->playOnAwake = false;
    glint->looping = false;
    glint->duration = 0.5f;
    glint->startLifetime = 0.55f;
    glint->startSpeed = 0.9f;
    glint->startSize = 0.09f;
    glint->startColor = {1.0f, 0.86f, 0.4f, 1};
    // With no steady emission the 14 particles of the burst at time zero are the whole effect.
    glint->rateOverTime = 0.0f;
    glint->bursts = {{0.0f, 14}};
    // The colour keys stay white, so the start colour keeps its gold, while the alpha keys run
    // from 1 down to 0 and fade each spark out over its life.
    glint->colorOverLifetime.SetKeys({{Engine::Color::white(), 0.0f}, {Engine::Color::white(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    glint->sortingLayerName = "Coins";
    glint->sortingOrder = 2;
    return glint;
}

// The set's highlight runs along its coins still on the board, one glint after another.
void AddHighlight(PlayerCoins* set, std::vector<Engine::Ref<Engine::ParticleSystem>> glints) {
    // The highlight object hangs under the set, but the effects it plays stay on the coins
    // themselves. They keep the order in which the coins were created, which is the order of the
    // run.
    GameObject* object = Child("Highlight", set->transform());
    auto* highlight = object->AddComponent<::PlayEffectWithDelay>();
    highlight->effects = std::move(glints);
    highlight->delay = 0.08f;
    highlight->loopDelay = 0.6f;
    highlight->playLoop = 2;
    set->coinHighlightEffect = Engine::Ref<GameObject>(object);
}

// Paints the whole board into one picture: frame, wood, pockets, baselines, arrows and circles,
// each drawn over the one before. The cricket variant differs only in its ink and wood colours, so
// the two faces need separate keys.
Engine::SpritePtr BoardFace(Engine::ArtKit* art, const std::string& key, bool cricket) {
    if (art == nullptr) return nullptr;
    auto tex = art->Get(key, kBoardPixels, kBoardPixels, [cricket](Engine::Image& img) {
        const float s = kBoardPixels;
        const float ppu = s / kBoardWorld;
        // Turns a world coordinate into a pixel with the board's centre in the middle of the
        // picture: 4.45, a pocket's centre, becomes 372 + 267 = 639. It serves both axes, and
        // since the markings are mirrored about both, the direction in which the image rows run
        // does not matter to them.
        const auto px = [&](float wx) { return s * 0.5f + wx * ppu; };
        const Engine::Color frame{0.36f, 0.2f, 0.09f, 1};
        const Engine::Color ink = cricket ? Engine::Color{0.1f, 0.3f, 0.12f, 1} : Engine::Color{0.18f, 0.1f, 0.05f, 1};
        const Engine::Color red{0.7f, 0.1f, 0.08f, 1};
        Engine::Paint::FillRoundedRect(img, 0, 0, s, s, 30, frame);
        // The frame takes what lies outside the playing surface: 5.05 units are 303 pixels, so the
        // wood starts about 69 pixels in and is about 606 pixels wide. The grain painter fills a
        // whole image, hence the separate picture that is copied into place afterwards.
        const int inset = static_cast<int>(px(-kHalfSide));
        Engine::Image wood(kBoardPixels - 2 * inset, kBoardPixels - 2 * inset);
        Engine::Paint::WoodGrain(wood, cricket ? Engine::Color{0.86f, 0.84f, 0.6f, 1} : Engine::Color{0.95f, 0.8f, 0.56f, 1},
                                 cricket ? Engine::Color{0.74f, 0.72f, 0.46f, 1} : Engine::Color{0.83f, 0.65f, 0.42f, 1}, 11);
        for (int y = 0; y < wood.height; ++y) {
            for (int x = 0; x < wood.width; ++x) img.at(x + inset, y + inset) = wood.at(x, y);
        }
        // Pockets.
        for (float sx : {-1.0f, 1.0f}) {
            for (float sy : {-1.0f, 1.0f}) Engine::Paint::FillCircle(img, px(sx * kPocketCentre), px(sy * kPocketCentre), 0.42f * ppu, {0.05f, 0.04f, 0.03f, 1});
        }
        // Baselines with their end circles, one pair per side.
        const float base = 3.4f, along = 2.6f, gap = 0.45f;
        for (int side = 0; side < 4; ++side) {
            for (float off : {-gap / 2, gap / 2}) {
                const float c = base + off;
                // The line is a row of overlapping dots: a step of 0.02 units is 1.2 pixels, less
                // than the 2.6 pixel width of a dot, so no gaps show.
                for (float t = -along; t <= along; t += 0.02f) {
                    // Sides 0 and 1 run horizontally below and above zero on the second axis,
                    // sides 2 and 3 run vertically at negative and positive x. The walking value t
                    // goes to the axis along the line and the fixed distance c to the other.
                    const float a = side < 2 ? t : (side == 2 ? -c : c);
                    const float b = side < 2 ? (side == 0 ? -c : c) : t;
                    Engine::Paint::FillCircle(img, px(a), px(b), 1.3f, ink);
                }
            }
            for (float end : {-along, along}) {
                const float a = side < 2 ? end : (side == 2 ? -base : base);
                const float b = side < 2 ? (side == 0 ? -base : base) : end;
                // Half the gap is 13.5 pixels, so the end circle just reaches both lines of the
                // pair and closes them off.
                Engine::Paint::Ring(img, px(a), px(b), gap * 0.5f * ppu, 2.0f, ink);
                Engine::Paint::FillCircle(img, px(a), px(b), gap * 0.3f * ppu, red);
            }
        }
        // Corner arrows towards the pockets.
        for (float sx : {-1.0f, 1.0f}) {
            for (float sy : {-1.0f, 1.0f}) {
                for (float t = 1.6f; t <= 3.3f; t += 0.02f) Engine::Paint::FillCircle(img, px(sx * t), px(sy * t), 1.2f, ink);
                Engine::Paint::Arc(img, px(sx * 2.7f), px(sy * 2.7f), 0.35f * ppu, 2.0f, 0, 360, ink);
            }
        }
        // Centre circles.
        Engine::Paint::Ring(img, s / 2, s / 2, Verivi::CIRCLE_RADIUS * ppu, 2.5f, ink);
        Engine::Paint::Ring(img, s / 2, s / 2, 1.9f * ppu, 2.0f, red);
    });
    return Engine::Sprite::Create(tex, {0.5f, 0.5f}, static_cast<float>(kBoardPixels) / kBoardWorld);
}

// A renderer that only keeps the pixels of the textures made through it: a text engine laid out
// on it hands back glyphs that can be painted into an art-kit image.
class GlyphKeeper : public Engine::Renderer {
public:
    int width() const override { return 0; }
    int height() const override { return 0; }
    // Copies the image before the text engine lets go of it, and files the copy under the
    // texture's address. The returned texture carries only a key and a size, so this copy is the
    // one place the glyph pixels can be read back from.
    Engine::TexturePtr CreateTexture(const Engine::Image& image, std::string key, bool) override {
        auto tex = std::make_shared<Engine::Texture>(std::move(key), image.width, image.height);
        pixels_[tex.get()] = image;
        return tex;
    }
    void BeginFrame(Engine::Color) override {}
    void DrawGeometry(const Engine::Texture*, std::span<const Engine::Vertex>, std::span<const int>, const Engine::DrawTag&) override {}
    void EndFrame() override {}
    bool ReadPixels(Engine::Image&) override { return false; }

    // Gives null for a texture that was not made through this renderer, which callers have to
    // check. The pointer goes into this object's map and is good only as long as the keeper lives.
    const Engine::Image* Pixels(const Engine::Texture* tex) const {
        auto it = pixels_.find(tex);
        return it == pixels_.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<const Engine::Texture*, Engine::Image> pixels_;
};

// Text drawn into the art of the coins' number faces.
struct FaceText {
    GlyphKeeper keeper;
    // Must stay declared after the keeper: members are constructed in order and destroyed in
    // reverse, so the engine's reference to the renderer is valid for the engine's whole life.
    Engine::TextEngine engine{keeper};

    // `text` in `ink`, its inked pixels centred on the image, `size` pixels high at most.
    void Paint(Engine::Image& img, const std::string& text, int size, Engine::Color ink) {
        // Without a usable font the image is left as it was, so the coin shows its plain body and
        // no figure.
        if (!engine.ready()) return;
        Engine::TextStyle style;
        style.fontSize = size;
        style.richText = false;
        style.wrap = false;
        const Engine::TextLayout& layout = engine.Layout(text, style, 0);
        const int w = static_cast<int>(std::ceil(layout.width)), h = static_cast<int>(std::ceil(layout.height));
        if (w <= 0 || h <= 0) return;
        // One coverage value per pixel of the laid-out text, from 0 to 1. The glyphs are gathered
        // here first because the figure can only be centred once its real extent is known.
        std::vector<float> cover(static_cast<std::size_t>(w) * h, 0.0f);
        for (const Engine::TextPiece& piece : layout.pieces) {
            const Engine::Image* glyphs = keeper.Pixels(piece.texture.get());
            if (glyphs == nullptr) continue;
            for (int y = 0; y < glyphs->height; ++y) {
                for (int x = 0; x < glyphs->width; ++x) {
                    const int tx = x + static_cast<int>(piece.x), ty = y + static_cast<int>(piece.yFromTop);
                    if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
                    float& c = cover[static_cast<std::size_t>(ty) * w + tx];
                    // Taking the larger value instead of the sum keeps overlapping glyph boxes
                    // from thickening the edges or pushing the coverage past 1.
                    c = std::max(c, glyphs->at(x, y).a / 255.0f);
                }
            }
        }
        // The inked box, so the figure itself sits in the middle whatever the font's line gaps.
        int x0 = w, y0 = h, x1 = -1, y1 = -1;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (cover[static_cast<std::size_t>(y) * w + x] <= 0.0f) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
        if (x1 < 0) return;
        // The shift centres the inked box. In a 64 pixel picture, ink in columns 3 to 14 is 12
        // wide, so ox is 26 - 3 = 23 and the ink lands in columns 26 to 37, with 26 clear columns
        // on either side.
        const int ox = (img.width - (x1 - x0 + 1)) / 2 - x0, oy = (img.height - (y1 - y0 + 1)) / 2 - y0;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const float a = cover[static_cast<std::size_t>(y) * w + x] * ink.a;
                const int ix = x + ox, iy = y + oy;
                if (a <= 0.0f || ix < 0 || iy < 0 || ix >= img.width || iy >= img.height) continue;
                // Source over.
                Engine::Color dst = img.at(ix, iy).ToColor();
                const float outA = a + dst.a * (1.0f - a);
                // The stored colours are not multiplied by their alpha, so the blend is divided by
                // the resulting alpha. On a clear ground dst.a is 0 and the result is the ink
                // colour itself with alpha a, which avoids a dark fringe round the figure.
                const auto mix = [&](float s, float d) { return outA > 0.0f ? (s * a + d * dst.a * (1.0f - a)) / outA : 0.0f; };
                img.at(ix, iy) = Engine::Color32::From({mix(ink.r, dst.r), mix(ink.g, dst.g), mix(ink.b, dst.b), outA});
            }
        }
    }
};

// A coin's number face: the figure inside the coin's inner ring, on a clear ground, drawn over the
// coin's body.
Engine::SpritePtr NumberFace(Engine::ArtKit* art, FaceText* text, const std::string& key, const std::string& figure,
                             Engine::Color ink) {
    if (art == nullptr || text == nullptr) return nullptr;
    // The painter borrows the figure by reference and the text by pointer, so it has to run within
    // this call and must not be kept for later.
    auto tex = art->Get(key, kFacePixels, kFacePixels, [text, &figure, ink](Engine::Image& img) {
        // Two characters, as in "10" or "x2", get the smaller size so that they still fit the
        // width that a single digit has to itself.
        text->Paint(img, figure, figure.size() > 1 ? 21 : 26, ink);
    });
    return Engine::Sprite::Create(tex, {0.5f, 0.5f}, kFacePixels / (2.0f * Coin::RADIUS));
}

// Fills the registry's faces with one FaceText shared by all of them. With no art kit the lists
// keep what they had, and a coin that looks up its number in an empty list gets a null sprite.
void FillNumberFaces(AssetManager& assets, Engine::ArtKit* art) {
    if (art == nullptr) return;
    FaceText text;
    const Engine::Color onWhite{0.12f, 0.1f, 0.09f, 1}, onBlack{0.97f, 0.95f, 0.9f, 1}, onGold{0.4f, 0.22f, 0.02f, 1};
    const Engine::Color wicketRed{1.0f, 0.32f, 0.26f, 1};
    assets.whiteCoinNumbers.clear();
    assets.blackCoinNumbers.clear();
    // The face for n lies at index n - 1, which is how Coin::SetNumber looks it up. Ten is kept
    // outside these lists in a field of its own.
    for (int n = 1; n <= 9; ++n) {
        const std::string figure = std::to_string(n);
        assets.whiteCoinNumbers.push_back(NumberFace(art, &text, "coin:number:white:" + figure, figure, onWhite));
        assets.blackCoinNumbers.push_back(NumberFace(art, &text, "coin:number:black:" + figure, figure, onBlack));
    }
    assets.numberTen = NumberFace(art, &text, "coin:number:white:10", "10", onWhite);
    // The cricket faces: 1, 2 and 4 on white coins, the wicket on a black one, the six on the gold.
    assets.numberedPuckSprites = {NumberFace(art, &text, "coin:cricket:1", "1", onWhite),
                                  NumberFace(art, &text, "coin:cricket:2", "2", onWhite),
                                  NumberFace(art, &text, "coin:cricket:4", "4", onWhite),
                                  NumberFace(art, &text, "coin:cricket:wicket", "W", wicketRed),
                                  NumberFace(art, &text, "coin:cricket:6", "6", onGold)};
    assets.goldenNumber = NumberFace(art, &text, "coin:golden-number", "6", onGold);
}

void FillAssets(AssetManager& assets, Engine::ArtKit* art) {
    // Each list gets its entries even when the painters return null, so CreateBoard can index the
    // first board and both puck pictures without checking sizes.
    assets.veriviBoards = {BoardFace(art, "board:face", false)};
    assets.cricketBoards = {BoardFace(art, "board:cricket", true)};
    // By a side's puck picture index: the modes give the white side 1 and the black side 0.
    assets.puckSprites = {Disc(art, "coin:black", {0.1f, 0.09f, 0.09f, 1}, {0.3f, 0.3f, 0.3f, 1}),
                          Disc(art, "coin:white", {0.96f, 0.93f, 0.86f, 1}, {0.75f, 0.7f, 0.6f, 1})};
    assets.goldenPuck = Disc(art, "coin:golden", {0.93f, 0.72f, 0.16f, 1}, {0.7f, 0.5f, 0.08f, 1});
    FillNumberFaces(assets, art);
}


// The board's answer to a drop: the camera shake, the border glow (hidden until a glow runs) and
// the vibration, with the authored values.
void AddDropFeedback(GameObject* camObject, GameObject* boardObject, Engine::ArtKit* art, const BoardFeedbackLook& look) {
    auto* shake = camObject->AddComponent<TimedObjectFloatAnimation>();
    shake->time = look.shakeTime;
    shake->moveSpeed = look.shakeMoveSpeed;
    shake->radius = {look.shakeRadius[0], look.shakeRadius[1]};
    // The strength runs from full down to zero, so the shake dies away instead of stopping short.
    shake->curve = Engine::AnimationCurve{{0.0f, 1.0f, 0, 0}, {1.0f, 0.0f, 0, 0}};

    auto* feedback = Child("PocketFeedbacksBoardCam", boardObject->transform())->AddComponent<PocketFeedbacksBoardCam>();
    feedback->mainCam = shake;
    feedback->glowSpeed = look.glowSpeed;
    feedback->fourGlow = BoardFeedbackLook::GradientOf(look.fourGlow);
    feedback->deuGlow = BoardFeedbackLook::GradientOf(look.deuGlow);
    feedback->KingCoverFailGlow = BoardFeedbackLook::GradientOf(look.kingCoverFailGlow);
    feedback->holeVibrationStrength = look.holeVibrationStrength;
    auto* glow = Child("BoardGlow", feedback->transform())->AddComponent<Engine::SpriteRenderer>();
    glow->setSortingLayerName("Board");
    glow->setSortingOrder(1);
    if (art != nullptr) {
        // A soft white band along the frame's inner edge; the gradient gives it its colour.
        auto tex = art->Get("board:glow", 256, 256, [](Engine::Image& img) {
            for (int band = 0; band < 6; ++band) {
                // Each band moves in by 1.5 pixels and shrinks by 3, so all six stay centred in
                // the 256 pixel picture. Their opacity falls from 0.5 to 0.15 towards the inside,
                // which makes the soft edge.
                Engine::Paint::StrokeRoundedRect(img, 10.0f + band * 1.5f, 10.0f + band * 1.5f, 236.0f - band * 3.0f, 236.0f - band * 3.0f, 14.0f,
                                                 3.0f, {1, 1, 1, 0.5f - band * 0.07f});
            }
        });
        // Scaled to the same 12.4 units as the board face, so the band stays on the painted frame
        // although the two pictures differ in resolution.
        glow->setSprite(Engine::Sprite::Create(tex, {0.5f, 0.5f}, 256.0f / kBoardWorld));
    }
    feedback->boardGlow = glow;
    glow->gameObject()->SetActive(false);
}

// The marker's pop on its intro: the number swells past its size and settles.
std::shared_ptr<Engine::AnimationClip> MarkerIntroClip() {
    // Scale over time: from nothing to 1.25 at 0.18 seconds, then back to 1 at 0.3, which is also
    // the clip's length. Ending at 1 leaves the marker at its normal size.
    const Engine::AnimationCurve pop{{0.0f, 0.0f, 0, 0}, {0.18f, 1.25f, 0, 0}, {0.3f, 1.0f, 0, 0}};
    return std::make_shared<Engine::AnimationClip>(Engine::AnimationClip{
        HoleObjectAnimations::IN_ANIMATION, 0.3f, false,
        {{"Multiplier", Engine::ClipProperty::ScaleX, pop}, {"Multiplier", Engine::ClipProperty::ScaleY, pop}},
        {}});
}

// The multiplier markers of the cricket variants, one over each pocket, hidden until a streak.
void AddPocketMarkers(Verivi* board, Engine::ArtKit* art, const BoardFeedbackLook& look) {
    // Builds one set of sprites and shares it among all the markers. Needs the board's holes to be
    // filled in already, since each marker hangs under its pocket and is reached through it.
    FaceText text;
    std::vector<Engine::SpritePtr> numbers;
    for (const char* figure : {"x2", "x3", "x4"}) numbers.push_back(NumberFace(art, &text, std::string("hole:") + figure, figure, {1, 1, 1, 1}));
    Engine::SpritePtr halo, bar;
    if (art != nullptr) {
        halo = Engine::Sprite::Create(art->Get("hole:halo", 64, 64, [](Engine::Image& img) {
            Engine::Paint::RadialGradient(img, 32, 32, 31, {1, 1, 1, 0.9f}, {1, 1, 1, 0});
        }), {0.5f, 0.5f}, 64.0f / 0.9f);
        bar = Engine::Sprite::Create(art->Get("hole:blocked", 64, 64, [](Engine::Image& img) {
            Engine::Paint::FillCircle(img, 32, 32, 28, {0.08f, 0.05f, 0.04f, 0.85f});
            Engine::Paint::Ring(img, 32, 32, 26, 4.0f, {0.85f, 0.2f, 0.15f, 1});
        }), {0.5f, 0.5f}, 64.0f / 0.6f);
    }
    auto* intro = Child("HoleMarkers", board->transform())->AddComponent<HoleObjectIntroAnimation>();
    intro->size = {look.markerSize[0], look.markerSize[1]};
    const std::vector<Engine::Color> glows = BoardFeedbackLook::ColoursOf(look.markerGlowColors);
    for (std::size_t i = 0; i < board->holes.size(); ++i) {
        VeriviHole* hole = board->holes[i].get();
        // An empty slot is passed over without shifting the others, so the intro's entry i still
        // belongs to pocket i.
        if (hole == nullptr) continue;
        GameObject* root = Child("Marker", hole->transform());
        // The halo sits on this object and the figure below it, so the intro clip scales both
        // together. The blocker is its sibling and is not touched by the clip.
        GameObject* markerObject = Child("Multiplier", root->transform());
        auto* circle = markerObject->AddComponent<Engine::SpriteRenderer>();
        circle->setSortingLayerName("Board");
        circle->setSortingOrder(2);
        circle->setSprite(halo);
        GameObject* numberParent = Child("Number", markerObject->transform());
        auto* number = Child("Figure", numberParent->transform())->AddComponent<Engine::SpriteRenderer>();
        number->setSortingLayerName("Board");
        number->setSortingOrder(3);
        GameObject* blocker = Child("Blocker", root->transform());
        auto* barred = blocker->AddComponent<Engine::SpriteRenderer>();
        barred->setSortingLayerName("Board");
        barred->setSortingOrder(2);
        barred->setSprite(bar);
        auto* marker = root->AddComponent<HoleObjectAnimations>();
        marker->multiplierSprite = number;
        marker->spriteParent = numberParent->transform();
        marker->glowCircle = circle;
        marker->multiplierSprites = numbers;
        marker->glowColors = glows;
        marker->multiplier = markerObject;
        marker->blocker = blocker;
        auto* animator = root->AddComponent<Engine::Animator>();
        animator->AddState(HoleObjectAnimations::IN_ANIMATION, MarkerIntroClip());
        marker->animator = animator;
        // Called once the sprites, colours, objects and animator are in place, so whatever it
        // reads is already set.
        marker->SetIndex(1);
        hole->holeObjectAnimations = marker;
        intro->holeObjectAnimations[i] = marker;
    }
    board->holeObjectIntroAnimation = intro;
}
}  // namespace

Verivi* CreateBoard() {
    // Declared first, so it is released after every other local and covers all the objects made in
    // this function.
    Engine::ConstructionScope scope;
    Engine::RenderSystem* rs = Engine::RenderSystem::Current();
    Engine::ArtKit* art = rs != nullptr ? &rs->art() : nullptr;
    // The renderers refer to these layers by name, so a layer renamed here has to be renamed
    // wherever setSortingLayerName is called.
    Engine::SortingLayers::Set({"Board", "Shadows", "Coins", "Striker"});

    GameObject::Create("PhysicsManager")->AddComponent<kovra::Verivi2D::Managers::PhysicsManager>();
    auto* assets = GameObject::Create("AssetManager")->AddComponent<AssetManager>();
    FillAssets(*assets, art);

    GameObject* camObject = GameObject::Create("Main Camera");
    auto* camera = camObject->AddComponent<Engine::Camera>();
    auto* cameraManager = camObject->AddComponent<CameraManager>();
    cameraManager->mainCamera = camera;
    // The square board is the one the scene opens with, so the camera starts framed for it.
    cameraManager->worldWidth = kSquareBoardCameraWidth;

    GameObject* holderObject = GameObject::Create("VerivisHolder");
    auto* holder = holderObject->AddComponent<VerivisHolder>();
    GameObject* boardObject = Child("Verivi", holderObject->transform());
    auto* board = boardObject->AddComponent<Verivi>();
    // The holder's entry repeats the width the camera starts with; both use one constant so that
    // they agree.
    holder->veriviDatas.push_back({VeriviType::DEFAULT_SQUARE, boardObject, kSquareBoardCameraWidth});

    auto* face = Child("BoardFace", boardObject->transform())->AddComponent<Engine::SpriteRenderer>();
    face->setSortingLayerName("Board");
    face->setSprite(assets->veriviBoards[0]);
    holder->spriteVerivi = face;

    board->veriviHorizontalRange = {-kHalfSide, kHalfSide};
    board->veriviVerticalRange = {-kHalfSide, kHalfSide};
    board->horizontalLimitsOfVerivi = {-kRimLimit, kRimLimit};
    board->verticalLimitsOfVerivi = {-kRimLimit, kRimLimit};
    // The normals point inwards from the right, top, left and bottom edges, in the same order as
    // the wall strips further down.
    board->veriviNormals = {Engine::Vector2{-1.0f, 0.0f}, Engine::Vector2{0.0f, -1.0f}, Engine::Vector2{1.0f, 0.0f},
                            Engine::Vector2{0.0f, 1.0f}};
    // A mask has one bit per layer, so layer 8 becomes the value 256. A bare layer number here
    // would select other layers.
    board->maskCoin = 1 << kPuckLayer;
    board->transformLight = Child("Light", boardObject->transform(), {-3.0f, 4.0f, -10.0f})->transform();
    board->coinParent = Child("Coins", boardObject->transform())->transform();

    auto* whites = Child("PlayerCoinsA", boardObject->transform())->AddComponent<PlayerCoins>();
    whites->coinType = CoinType::A;
    auto* blacks = Child("PlayerCoinsB", boardObject->transform())->AddComponent<PlayerCoins>();
    blacks->coinType = CoinType::B;
    board->playerCoins = {whites, blacks};
    std::vector<Engine::Ref<Engine::ParticleSystem>> whiteGlints, blackGlints;

    // Index 0 is the king and 1 to 18 alternate, which gives nine coins to each side.
    for (int i = 0; i < 19; ++i) {
        GameObject* go = Child("Coin" + std::to_string(i), board->coinParent.get());
        go->setLayer(kPuckLayer);
        // Coin::SetReferences looks for this component to find the rigidbody and collider, so
        // every coin object needs it.
        auto* body = go->AddComponent<kovra::Verivi2D::Physics::PhysicsBody>();
        kovra::Verivi2D::Physics::PhysicsModelAssets::ApplyCoinValues(body->collider, body->rigidbody);
        body->collider.stepIndex = i;
        // A second circle of the same radius, separate from the physics body's own collider: it
        // sits on the puck layer for the layer-masked queries.
        go->AddComponent<Engine::CircleCollider2D>()->radius = Coin::RADIUS;
        auto* coin = go->AddComponent<Coin>();
        // Slot 0 is the king; the rings alternate white and black from the first slot on.
        coin->type = i == 0 ? CoinType::KING : (i % 2 == 1 ? CoinType::A : CoinType::B);
        // Ids before the first rack point past every slot, so no scene id shadows a racked one.
        coin->id = 100 + i;
        GameObject* visual = Child("Visual", go->transform());
        auto* sr = visual->AddComponent<Engine::SpriteRenderer>();
        sr->setSortingLayerName("Coins");
        const Engine::Color kingRed{0.82f, 0.1f, 0.12f, 1};
        sr->setSprite(coin->type == CoinType::KING ? Disc(art, "coin:king", kingRed, {0.55f, 0.05f, 0.05f, 1})
                                                   : assets->puckSprites[coin->type == CoinType::A ? 1 : 0]);
        coin->mySpriteRenderer = sr;
        coin->goVisual2D = visual;
        GameObject* numberObject = Child("Number", go->transform());
        auto* number = numberObject->AddComponent<Engine::SpriteRenderer>();
        number->setSortingLayerName("Coins");
        number->setSortingOrder(1);
        coin->number = number;
        // The plain game shows no figures; Coin::SetNumber picks the face and turns this object
        // on.
        numberObject->SetActive(false);
        auto* shadow = go->AddComponent<CoinShadow>();
        GameObject* shadowObject = Child("Shadow", go->transform());
        auto* shadowSprite = shadowObject->AddComponent<Engine::SpriteRenderer>();
        shadowSprite->setSortingLayerName("Shadows");
        shadowSprite->setSprite(Disc(art, "coin:shadow", {0, 0, 0, 0.35f}, {0, 0, 0, 0.35f}));
        shadow->transformShadow = shadowObject->transform();
        board->allCoins.push_back(coin);
        board->AddCollidable(&body->collidable);
        if (coin->type == CoinType::KING) board->coinKing = coin;
        else (coin->type == CoinType::A ? whites : blacks)->myCoins.push_back(coin);
        if (coin->type != CoinType::KING) (coin->type == CoinType::A ? whiteGlints : blackGlints).emplace_back(Glint(go->transform()));
        // Coins start hidden and come into play through Coin::Activate, which sets their position
        // before showing them.
        go->SetActive(false);
    }
    AddHighlight(whites, std::move(whiteGlints));
    AddHighlight(blacks, std::move(blackGlints));

    const struct {
        const char* name;
        float x, y;
        VeriviHoleType type;
    } pockets[] = {{"HoleTopLeft", -kPocketCentre, kPocketCentre, VeriviHoleType::TOP_LEFT},
                   {"HoleTopRight", kPocketCentre, kPocketCentre, VeriviHoleType::TOP_RIGHT},
                   {"HoleBottomLeft", -kPocketCentre, -kPocketCentre, VeriviHoleType::BOTTOM_LEFT},
                   {"HoleBottomRight", kPocketCentre, -kPocketCentre, VeriviHoleType::BOTTOM_RIGHT}};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* hole = Child(pockets[i].name, boardObject->transform(), {pockets[i].x, pockets[i].y, 0})->AddComponent<VeriviHole>();
        hole->radious = 0.22f;
        hole->maskCoin = 1 << kPuckLayer;
        hole->maskStriker = 1 << kStrikerLayer;
        hole->veriviHoleType = pockets[i].type;
        // What the aim guide's pocket cast finds; the pocketing itself measures distances.
        hole->gameObject()->setLayer(kHoleLayer);
        auto* mouth = hole->gameObject()->AddComponent<Engine::CircleCollider2D>();
        mouth->isTrigger = true;
        mouth->radius = 0.3f;
        board->holes[i] = hole;
    }
    const BoardFeedbackLook feedbackLook = BoardFeedbackLook::Load();
    AddDropFeedback(camObject, boardObject, art, feedbackLook);
    AddPocketMarkers(board, art, feedbackLook);

    // Trigger strips just beyond the playing surface on every side.
    const struct {
        // A strip is 1 unit thick and centred half a unit beyond the edge, so the right one spans
        // x from 5.05 to 6.05 and its inner face lies exactly on the edge. The length of 12
        // reaches 6 units each way, so the strips overlap in the corners and leave no gap.
        float x, y, w, h;
    } walls[] = {{kHalfSide + 0.5f, 0, 1, 12}, {0, kHalfSide + 0.5f, 12, 1}, {-kHalfSide - 0.5f, 0, 1, 12}, {0, -kHalfSide - 0.5f, 12, 1}};
    for (int i = 0; i < 4; ++i) {
        GameObject* go = Child("Wall" + std::to_string(i), boardObject->transform(), {walls[i].x, walls[i].y, 0});
        go->setLayer(kBorderLayer);
        auto* box = go->AddComponent<Engine::BoxCollider2D>();
        box->isTrigger = true;
        box->size = {walls[i].w, walls[i].h};
        auto* wall = go->AddComponent<VeriviWall>();
        wall->maskCoin = 1 << kPuckLayer;
        wall->maskStriker = 1 << kStrikerLayer;
    }

    // Seats: baselines 3.4 from the centre, ends 2.6 either side; the seat stands on its baseline,
    // so its own position tells the side of the board it is on, and turns to face the board.
    const struct {
        PlayerSideType type;
        float angle;
        Vector3 at;
    } seats[] = {{PlayerSideType::FRONT, 0, {0, -3.4f, 0}},
                 {PlayerSideType::BACK, 180, {0, 3.4f, 0}},
                 {PlayerSideType::LEFT, -90, {-3.4f, 0, 0}},
                 {PlayerSideType::RIGHT, 90, {3.4f, 0, 0}}};
    for (const auto& seat : seats) {
        GameObject* go = Child("PlayerSide" + std::to_string(static_cast<int>(seat.type)), boardObject->transform(), seat.at);
        go->transform()->setLocalEulerAngles({0, 0, seat.angle});
        auto* side = go->AddComponent<PlayerSide>();
        side->type = seat.type;
        // The ends are local, so the seat's turn carries them round. For the left seat at -90
        // degrees, (-2.6, 0) turns into (0, 2.6) and ends up at (-3.4, 2.6) on the board, on the
        // left hand of a player facing the centre.
        side->left = Child("Left", go->transform(), {-2.6f, 0, 0})->transform();
        side->right = Child("Right", go->transform(), {2.6f, 0, 0})->transform();
        board->playerSides.push_back(side);
    }

    GameObject* strikers = Child("Strikers", boardObject->transform());
    for (const auto& side : board->playerSides) {
        // One striker for each seat, in the order of the seats, so the first child under
        // "Strikers" is the one at the front.
        Striker* striker = CreateStriker(strikers->transform(), {kPuckLayer, kStrikerLayer, kHoleLayer, kBorderLayer});
        striker->gameObject()->setName("Striker" + std::to_string(static_cast<int>(side->type)));
        // The seat's position and rotation are copied once; the striker is not a child of the seat
        // and does not follow it later.
        striker->transform()->setPosition(side->GetPosition());
        striker->transform()->setRotation(side->GetRotation());
        striker->gameObject()->SetActive(false);
    }
    AddShotSearchColliders(*board);
    // The drawn disc stands in for the equipped striker's picture until the shop supplies them.
    if (assets->strikerSpritesList.empty() && !board->playerSides.empty())
        assets->strikerSpritesList.push_back(strikers->transform()->GetChild(0)->GetComponent<Striker>()->mySpriteRenderer->sprite());
    return board;
}

}  // namespace Prefabs
