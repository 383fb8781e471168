/*
 * Loads popup animation settings by name from JSON files and keeps one object per name. Load looks
 * in its cache first and otherwise calls Read, which parses the text into AssetRecord and copies
 * it field by field into the engine's types. The curve and gradient names are looked up in
 * AnimationLibrary during that copy.
 */
#include "menus/popups/PopUpAnimationDataSO.h"

#include <map>
#include <string>

#include "core/AssetLocator.h"
#include "core/Logger.h"
#include "engine/json/JsonSerializer.h"
#include "menus/anim/AnimationLibrary.h"

namespace Kovra::Verivi {

namespace {

struct Vector2Record {
    float x = 0.0f;
    float y = 0.0f;
    // The strings are the JSON keys, so renaming one breaks existing asset files.
    template <class V>
    void Reflect(V& v) {
        v("x", x);
        v("y", y);
    }
    Engine::Vector2 value() const { return {x, y}; }
};

struct Vector3Record {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    template <class V>
    void Reflect(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
    Engine::Vector3 value() const { return {x, y, z}; }
};

// The authored form: vectors as objects, curves and the gradient by their names in the library.
struct AssetRecord {
    Vector2Record interval, speed;
    Vector3Record startScale, endScale;
    std::string xInCurve, yInCurve, xOutCurve, yOutCurve, bgColor;
    Vector2Record bgSpeed;
    Vector2Record canvasAlpha{0.0f, 1.0f};
    float canvasAlphaFadeSpeed = 2.0f;
    // A new setting needs a member, a line here and a copy in Read; without the copy the asset
    // keeps its own default.
    template <class V>
    void Reflect(V& v) {
        v("interval", interval);
        v("speed", speed);
        v("startScale", startScale);
        v("endScale", endScale);
        v("xInCurve", xInCurve);
        v("yInCurve", yInCurve);
        v("xOutCurve", xOutCurve);
        v("yOutCurve", yOutCurve);
        v("bgColor", bgColor);
        v("bgSpeed", bgSpeed);
        v("canvasAlpha", canvasAlpha);
        v("canvasAlphaFadeSpeed", canvasAlphaFadeSpeed);
    }
};

// Null has two causes: a path that gives no text returns quietly here, while text that does not
// parse into the record is logged with its path.
std::shared_ptr<PopUpAnimationDataSO> Read(const std::string& path) {
    const auto text = AssetLocator::ReadText(path);
    if (!text) return nullptr;
    const auto record = Engine::JsonSerializer::DeserializeObject<AssetRecord>(*text);
    if (!record) {
        Logger::LogError("PopUpAnimationDataSO: " + path + " holds no popup animation data");
        return nullptr;
    }
    auto asset = std::make_shared<PopUpAnimationDataSO>();
    asset->interval = record->interval.value();
    asset->speed = record->speed.value();
    asset->startScale = record->startScale.value();
    asset->endScale = record->endScale.value();
    asset->xInCurve = AnimationLibrary::Curve(record->xInCurve);
    asset->yInCurve = AnimationLibrary::Curve(record->yInCurve);
    asset->xOutCurve = AnimationLibrary::Curve(record->xOutCurve);
    asset->yOutCurve = AnimationLibrary::Curve(record->yOutCurve);
    asset->bgColor = AnimationLibrary::Gradient(record->bgColor);
    asset->bgSpeed = record->bgSpeed.value();
    asset->canvasAlpha = record->canvasAlpha.value();
    asset->canvasAlphaFadeSpeed = record->canvasAlphaFadeSpeed;
    return asset;
}

}  // namespace

std::shared_ptr<PopUpAnimationDataSO> PopUpAnimationDataSO::Load(std::string_view name) {
    // The transparent std::less<> lets find take the string_view without building a string.
    static std::map<std::string, std::shared_ptr<PopUpAnimationDataSO>, std::less<>> loaded;
    if (auto it = loaded.find(name); it != loaded.end()) return it->second;
    auto asset = Read(std::string(ASSET_FOLDER) + std::string(name) + ".json");
    // Failures are not stored, so a later call tries the file again; a stored asset is shared, so
    // a change made by one caller reaches the others.
    if (asset) loaded.emplace(std::string(name), asset);
    return asset;
}

}  // namespace Kovra::Verivi
