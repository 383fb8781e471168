/*
 * Paints chests from simple shapes placed mostly by shares of the image's width and height, so the
 * same recipe serves different sizes. The whole chest and its separate lid and body go through the
 * same two helpers, which keeps their details alike. Each picture is requested from the art kit
 * under a key together with a callback that paints it; without a kit the result is null. Colours
 * come from two tables, one for the body and one for the bands, and the helpers shade them.
 */
#include "menus/chests/ChestArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/RenderSystem.h"

namespace Kovra::Verivi {

using ChestSystem::ChestType;
using Engine::Color;
using Engine::Image;
namespace Paint = Engine::Paint;

namespace {

// Factors under 1 darken and those over 1 lighten. Channels are capped at 1 and alpha is kept:
// gold's red of 0.78 times 1.35 would be 1.053 and becomes 1.
Color Shade(Color c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }

// The key must hold everything that changes the picture. The part's name keeps a lid and a body of
// the same kind and size apart.
std::string Key(const char* part, ChestType type, int size) {
    return std::string("chest:") + part + ":" + std::to_string(static_cast<int>(type)) + ":" + std::to_string(size);
}

// The lid, drawn into the top of an image `w` wide whose lid is `h` tall, its bottom edge at `h`.
void PaintLid(Image& img, float w, float h, ChestType type) {
    const Color body = ChestArt::BodyColor(type), band = ChestArt::BandColor(type);
    // Later shapes cover earlier ones, so the call order is the depth order. This darker rectangle
    // is slightly wider than the next one and stays visible as a rim.
    Paint::FillRoundedRect(img, w * 0.06f, h * 0.12f, w * 0.88f, h * 0.9f, w * 0.16f, Shade(body, 0.55f));
    Paint::FillRoundedRect(img, w * 0.08f, h * 0.14f, w * 0.84f, h * 0.84f, w * 0.15f, body);
    // The curved top catches the light.
    Paint::FillRoundedRect(img, w * 0.14f, h * 0.2f, w * 0.72f, h * 0.2f, w * 0.08f, Shade(body, 1.35f));
    // The straps use the same shares of the width as those in PaintBody, so they line up when the
    // lid sits on the body. Change both together.
    for (float x : {0.22f, 0.7f}) Paint::FillRoundedRect(img, w * x, h * 0.14f, w * 0.08f, h * 0.86f, w * 0.02f, band);
    // Drawn after the straps, so the lower trim crosses over their ends.
    Paint::FillRoundedRect(img, w * 0.06f, h * 0.86f, w * 0.88f, h * 0.14f, w * 0.03f, Shade(band, 0.85f));
    // The lock's hasp hangs from the lid.
    Paint::FillRoundedRect(img, w * 0.42f, h * 0.62f, w * 0.16f, h * 0.38f, w * 0.04f, Shade(band, 1.15f));
}

// The body, drawn from `top` down to `bottom` of an image `w` wide.
void PaintBody(Image& img, float w, float top, float bottom, ChestType type) {
    const Color body = ChestArt::BodyColor(type), band = ChestArt::BandColor(type);
    // Heights below are shares of this span rather than of the image, so the body fits both the
    // whole picture and its own.
    const float h = bottom - top;
    Paint::FillRoundedRect(img, w * 0.08f, top, w * 0.84f, h * 0.96f, w * 0.06f, Shade(body, 0.5f));
    Paint::FillRoundedRect(img, w * 0.1f, top, w * 0.8f, h * 0.92f, w * 0.05f, Shade(body, 0.85f));
    // Planks.
    for (int i = 1; i < 3; ++i) {
        // The seams lie at 0.3 and 0.6 of the body's height. The fixed 2 pixels keep them visible
        // on small pictures: a width of 200 gives 3.2 pixels.
        Paint::FillRoundedRect(img, w * 0.1f, top + h * 0.3f * static_cast<float>(i), w * 0.8f, 2.0f + w * 0.006f, 1.0f,
                               Shade(body, 0.6f));
    }
    for (float x : {0.22f, 0.7f}) Paint::FillRoundedRect(img, w * x, top, w * 0.08f, h * 0.92f, w * 0.02f, band);
    Paint::FillRoundedRect(img, w * 0.08f, top + h * 0.8f, w * 0.84f, h * 0.12f, w * 0.03f, Shade(band, 0.8f));
    // Rivets sit on the middle of each strap: 0.22 plus half of 0.08 is 0.26, and 0.7 plus the
    // same half is 0.74.
    for (float x : {0.26f, 0.74f}) {
        for (float y : {0.15f, 0.65f}) Paint::FillCircle(img, w * x, top + h * y, w * 0.018f, Shade(band, 1.3f));
    }
    // The lock plate with its keyhole.
    Paint::FillRoundedRect(img, w * 0.39f, top + h * 0.04f, w * 0.22f, h * 0.36f, w * 0.05f, Shade(band, 1.1f));
    Paint::FillCircle(img, w * 0.5f, top + h * 0.17f, w * 0.03f, Shade(body, 0.3f));
    // The slot starts at the circle's centre and is centred on the same 0.5, so the two shapes
    // join into one keyhole.
    Paint::FillRoundedRect(img, w * 0.49f, top + h * 0.17f, w * 0.02f, h * 0.14f, 1.0f, Shade(body, 0.3f));
    // This compares enum order, so the order of ChestType's values decides which kinds get the
    // gem.
    if (type >= ChestType::RARE) {
        // The rarer kinds carry a gem in the lock.
        Paint::FillCircle(img, w * 0.5f, top + h * 0.52f, w * 0.05f, Shade(band, 1.4f));
        Paint::FillCircle(img, w * 0.485f, top + h * 0.5f, w * 0.015f, Color::white());
    }
}

}  // namespace

ChestArt ChestArt::Current() {
    // A missing renderer gives a painter with a null kit, whose pictures are null, while the
    // static colours still work.
    Engine::RenderSystem* render = Engine::RenderSystem::Current();
    return ChestArt(render != nullptr ? &render->art() : nullptr);
}

Color ChestArt::BodyColor(ChestType type) {
    switch (type) {
        case ChestType::BRONZE: return {0.62f, 0.36f, 0.17f, 1};
        case ChestType::SILVER: return {0.42f, 0.5f, 0.62f, 1};
        case ChestType::GOLD: return {0.78f, 0.52f, 0.12f, 1};
        case ChestType::RARE: return {0.18f, 0.4f, 0.78f, 1};
        case ChestType::EPIC: return {0.5f, 0.22f, 0.7f, 1};
        case ChestType::LEGENDARY: return {0.72f, 0.16f, 0.2f, 1};
        // Values without a case of their own get a neutral grey, so callers have a colour to draw
        // with.
        default: return {0.3f, 0.33f, 0.42f, 1};
    }
}

// Each band colour is brighter in all three channels than the same kind's body colour, which keeps
// straps and lock readable against the box.
Color ChestArt::BandColor(ChestType type) {
    switch (type) {
        case ChestType::BRONZE: return {0.8f, 0.55f, 0.3f, 1};
        case ChestType::SILVER: return {0.86f, 0.9f, 0.95f, 1};
        case ChestType::GOLD: return {1.0f, 0.86f, 0.35f, 1};
        case ChestType::RARE: return {0.55f, 0.85f, 1.0f, 1};
        case ChestType::EPIC: return {0.95f, 0.7f, 1.0f, 1};
        case ChestType::LEGENDARY: return {1.0f, 0.82f, 0.3f, 1};
        default: return {0.6f, 0.6f, 0.65f, 1};
    }
}

Engine::SpritePtr ChestArt::Whole(ChestType type, int s) {
    if (art_ == nullptr) return nullptr;
    // The callback captures only the kind and reads the size from the image, so it doesn't depend
    // on this call's locals.
    return Engine::Sprite::Create(art_->Get(Key("whole", type, s), s, s, [type](Image& img) {
        const float w = static_cast<float>(img.width);
        // The shadow comes first so that the chest covers its upper part.
        Paint::SoftShadow(img, w * 0.5f, w * 0.92f, w * 0.4f, w * 0.06f, {0, 0, 0, 0.45f});
        PaintBody(img, w, w * 0.45f, w * 0.95f, type);
        // The lid ends at 0.48 of the width and the body starts at 0.45, so they overlap, and
        // painting the lid last hides the joint. At 200 pixels wide, the body starts at 90 and the
        // lid reaches down to 96.
        PaintLid(img, w, w * 0.48f, type);
    }));
}

Engine::SpritePtr ChestArt::Lid(ChestType type, int s) {
    if (art_ == nullptr) return nullptr;
    // The same share of the width as the lid has in Whole, so both show it in the same
    // proportions. The height is cut to whole pixels: a size of 160 gives 76.
    const int h = static_cast<int>(s * 0.48f);
    return Engine::Sprite::Create(art_->Get(Key("lid", type, s), s, h, [type](Image& img) {
        PaintLid(img, static_cast<float>(img.width), static_cast<float>(img.height), type);
    }));
}

Engine::SpritePtr ChestArt::Body(ChestType type, int s) {
    if (art_ == nullptr) return nullptr;
    // The fraction is dropped here too: a size of 160 gives 83, which with the lid's 76 makes 159,
    // not 160.
    const int h = static_cast<int>(s * 0.52f);
    return Engine::Sprite::Create(art_->Get(Key("body", type, s), s, h, [type](Image& img) {
        PaintBody(img, static_cast<float>(img.width), 0.0f, static_cast<float>(img.height), type);
    }));
}

Engine::SpritePtr ChestArt::EmptySlot(int width, int height) {
    if (art_ == nullptr) return nullptr;
    // Width and height vary independently here, so both go into the key; with one alone, slots of
    // different shapes would share a picture.
    return Engine::Sprite::Create(art_->Get("chest:empty:" + std::to_string(width) + "x" + std::to_string(height), width, height,
                                            [](Image& img) {
        const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
        Paint::FillRoundedRect(img, 0, 0, w, h, w * 0.1f, {0.09f, 0.12f, 0.22f, 0.9f});
        // The 3 pixel inset is taken off twice from each dimension, which leaves the same margin
        // on all four sides.
        Paint::StrokeRoundedRect(img, 3, 3, w - 6, h - 6, w * 0.09f, 3, {0.35f, 0.42f, 0.6f, 1});
        // A faint chest outline says what the slot is for.
        Paint::FillRoundedRect(img, w * 0.3f, h * 0.38f, w * 0.4f, h * 0.26f, w * 0.05f, {0.2f, 0.25f, 0.38f, 1});
        Paint::FillRoundedRect(img, w * 0.3f, h * 0.3f, w * 0.4f, h * 0.1f, w * 0.05f, {0.24f, 0.3f, 0.45f, 1});
    }));
}

Engine::SpritePtr ChestArt::Burst(ChestType type, int s) {
    if (art_ == nullptr) return nullptr;
    return Engine::Sprite::Create(art_->Get(Key("burst", type, s), s, s, [type](Image& img) {
        const float c = img.width * 0.5f;
        const Color band = BandColor(type);
        // Both ends share one colour and only alpha falls, from 0.85 to 0, so the fade keeps its
        // hue. The radius is half the width, so the glow is clear by the time it meets the
        // picture's sides.
        Paint::RadialGradient(img, c, c, c, {band.r, band.g, band.b, 0.85f}, {band.r, band.g, band.b, 0});
        for (int i = 0; i < 12; ++i) {
            // Twelve steps of 30 degrees, from 0 to 330, space the rays evenly around the full
            // circle.
            const float a = static_cast<float>(i) * 30.0f;
            Paint::Arc(img, c, c, c * 0.6f, c * 0.5f, a, 8.0f, {1, 1, 1, 0.25f});
        }
    }));
}

}  // namespace Kovra::Verivi
