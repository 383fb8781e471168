/*
 * Turns a named JSON file into a shared popup timing asset. Load looks the name up in a cache and
 * on a miss calls Read, which deserializes an AssetRecord, copies its arrays into vectors and
 * exchanges curve and gradient names for what the animation library returns. Only a completed
 * asset enters the cache; a failed read returns null and is not remembered, so the next Load of
 * that name tries the file again.
 */
#include "menus/anim/PopUpAnimationDataSO.h"

#include <map>
#include <string>
#include <vector>

#include "core/AssetLocator.h"
#include "core/Logger.h"
#include "engine/json/JsonSerializer.h"
#include "menus/anim/AnimationLibrary.h"

namespace Kovra::Verivi {

namespace {

// The authored form: vectors as arrays, curves and the gradient by their names in the library.
struct AssetRecord {
    std::vector<float> interval, speed, startScale, endScale;
    std::string xInCurve, yInCurve, xOutCurve, yOutCurve, bgColor;
    std::vector<float> bgSpeed;
    std::vector<float> canvasAlpha{0.0f, 1.0f};
    float canvasAlphaFadeSpeed = 2.0f;
    // Pairs each JSON key with its member for the serializer. A new setting needs a line here and
    // a copy in Read.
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

bool ToVector(const std::vector<float>& values, Engine::Vector2& out) {
    if (values.size() != 2) return false;
    out = {values[0], values[1]};
    return true;
}

bool ToVector(const std::vector<float>& values, Engine::Vector3& out) {
    // The length must match exactly: [1, 1] is refused rather than given a z of 0, and `out` stays
    // as it was.
    if (values.size() != 3) return false;
    out = {values[0], values[1], values[2]};
    return true;
}

std::shared_ptr<PopUpAnimationDataSO> Read(const std::string& path) {
    const auto text = AssetLocator::ReadText(path);
    if (!text) return nullptr;
    const auto record = Engine::JsonSerializer::DeserializeObject<AssetRecord>(*text);
    if (!record) {
        Logger::LogError("PopUpAnimationDataSO: " + path + " holds no popup animation data");
        return nullptr;
    }
    auto asset = std::make_shared<PopUpAnimationDataSO>();
    // The conversions happen inside the test. The first array of the wrong length ends it, and the
    // partly filled asset is dropped by the return.
    if (!ToVector(record->interval, asset->interval) || !ToVector(record->speed, asset->speed) ||
        !ToVector(record->startScale, asset->startScale) || !ToVector(record->endScale, asset->endScale) ||
        !ToVector(record->bgSpeed, asset->bgSpeed) || !ToVector(record->canvasAlpha, asset->canvasAlpha)) {
        Logger::LogError("PopUpAnimationDataSO: " + path + " needs [x, y] timings and alphas and [x, y, z] scales");
        return nullptr;
    }
    asset->xInCurve = AnimationLibrary::Curve(record->xInCurve);
    asset->yInCurve = AnimationLibrary::Curve(record->yInCurve);
    asset->xOutCurve = AnimationLibrary::Curve(record->xOutCurve);
    asset->yOutCurve = AnimationLibrary::Curve(record->yOutCurve);
    asset->bgColor = AnimationLibrary::Gradient(record->bgColor);
    asset->canvasAlphaFadeSpeed = record->canvasAlphaFadeSpeed;
    return asset;
}

}  // namespace

std::shared_ptr<PopUpAnimationDataSO> PopUpAnimationDataSO::Load(std::string_view name) {
    // The transparent comparator lets find take the string_view without building a string. The map
    // owns a reference, so an asset stays loaded after the last popup using it is gone.
    static std::map<std::string, std::shared_ptr<PopUpAnimationDataSO>, std::less<>> loaded;
    if (auto it = loaded.find(name); it != loaded.end()) return it->second;
    auto asset = Read(std::string(ASSET_FOLDER) + std::string(name) + ".json");
    if (asset) loaded.emplace(std::string(name), asset);
    return asset;
}

}  // namespace Kovra::Verivi
