/*
 * Checks and converts the fields of one parsed JSON object for the asset class that reads it. The
 * typed reads fetch the node through Field, convert it, and end in Fail when it is missing or
 * unusable, so a caller gets a usable value or an exception. Element and Object make nested
 * readers whose file text grows by the field's label, which lets a message show the whole path to
 * a bad value. References go back to the loader, which may read further files before the call
 * returns.
 */
#include "ai/AIAssetReader.h"

#include <cmath>
#include <utility>

#include "ai/AIAssetLoader.h"

namespace Kovra::Verivi {

using Engine::Json;
using Engine::JsonDocument;

// Keeps references to the loader and the JSON object, not copies. The loader's tree is a local of
// Make, so a reader must not be kept beyond the Read call it was passed to.
AIAssetReader::AIAssetReader(AIAssetLoader& loader, std::string file, const Json& object)
    : loader_(loader), file_(std::move(file)), object_(object) {
    if (!object_.is_object()) Fail("", "is not an object");
}

// Does not return, which is why callers use a pointer or value straight after their check. In a
// reader made by Object("chat") on bot.json, a missing "waitRange" gives "bot.json: chat:
// waitRange: is missing".
void AIAssetReader::Fail(const std::string& field, const std::string& why) const {
    throw AIAssetError(file_ + ": " + (field.empty() ? std::string("(top)") : field) + ": " + why);
}

bool AIAssetReader::Has(const char* field) const { return JsonDocument::Find(object_, field, false) != nullptr; }

const Json& AIAssetReader::Field(const char* field) const {
    const Json* node = JsonDocument::Find(object_, field, false);
    if (node == nullptr) Fail(field, "is missing");
    return *node;
}

float AIAssetReader::NumberOf(const std::string& label, const Json& node) const {
    const auto value = JsonDocument::ToFloat(node);
    // Infinity and NaN are refused here, so the range and order comparisons built on these numbers
    // can be relied on.
    if (!value || !std::isfinite(*value)) Fail(label, std::string("needs a finite number, not ") + JsonDocument::Describe(node));
    return *value;
}

float AIAssetReader::Float(const char* field) const { return NumberOf(field, Field(field)); }

int AIAssetReader::WholeNumberOf(const std::string& label, const Json& node) const {
    const auto value = JsonDocument::ToInt64(node);
    // The bounds are tested in 64 bits before the cast, so a large number is refused instead of
    // wrapping. They are symmetric: -2147483648 is refused as well.
    if (!value || *value < -2147483647LL || *value > 2147483647LL) Fail(label, "needs a whole number");
    return static_cast<int>(*value);
}

int AIAssetReader::Int(const char* field) const { return WholeNumberOf(field, Field(field)); }

std::vector<int> AIAssetReader::Ints(const char* field) const {
    std::vector<int> out;
    const Json& list = Array(field);
    // The index goes into the label, so a bad third entry of "messages" is reported as
    // "messages[2]". An empty list is accepted and gives an empty vector.
    for (std::size_t i = 0; i < list.size(); ++i) out.push_back(WholeNumberOf(std::string(field) + "[" + std::to_string(i) + "]", list[i]));
    return out;
}

bool AIAssetReader::Bool(const char* field) const {
    const Json& node = Field(field);
    if (!node.is_boolean()) Fail(field, "needs true or false");
    return node.get<bool>();
}

std::string AIAssetReader::String(const char* field) const {
    const Json& node = Field(field);
    if (!node.is_string()) Fail(field, "needs a text");
    return node.get<std::string>();
}

Engine::Vector2 AIAssetReader::Range(const char* field) const {
    const Json& node = Field(field);
    if (!node.is_array() || node.size() != 2) Fail(field, "needs a range [low, high]");
    const Engine::Vector2 r{NumberOf(field, node[0]), NumberOf(field, node[1])};
    // Equal ends pass, so [2, 2] is a valid way to author a fixed value.
    if (r.x > r.y) Fail(field, "has its low end above its high end");
    return r;
}

std::vector<Engine::Vector2> AIAssetReader::Ranges(const char* field) const {
    std::vector<Engine::Vector2> out;
    const Json& list = Array(field);
    // Each element gets the same checks as Range, under its indexed label. An empty list is
    // accepted here, unlike in Curve.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string label = std::string(field) + "[" + std::to_string(i) + "]";
        const Json& node = list[i];
        if (!node.is_array() || node.size() != 2) Fail(label, "needs a range [low, high]");
        const Engine::Vector2 r{NumberOf(label, node[0]), NumberOf(label, node[1])};
        if (r.x > r.y) Fail(label, "has its low end above its high end");
        out.push_back(r);
    }
    return out;
}

Engine::Vector2 AIAssetReader::TimeRange(const char* field) const {
    // Testing the low end alone covers both ends, because Range has already refused a low end
    // above the high one.
    const Engine::Vector2 r = Range(field);
    // A duration of 0 makes the step rate infinite, and under a stopped clock the progress NaN:
    // the run would never end and the bot never shoot.
    if (!(r.x > 0.0f)) Fail(field, "needs a duration above 0 at both ends");
    return r;
}

Engine::Vector2 AIAssetReader::WaitRange(const char* field) const {
    const Engine::Vector2 r = Range(field);
    // A wait of exactly 0 is allowed, unlike in TimeRange. The high end needs no test, since it is
    // not below the low one.
    if (r.x < 0.0f) Fail(field, "needs waits of at least 0");
    return r;
}

Engine::AnimationCurve AIAssetReader::Curve(const char* field) const {
    const Json& node = Field(field);
    if (!node.is_array() || node.empty()) Fail(field, "needs at least one key [time, value, inTangent, outTangent]");
    std::vector<Engine::Keyframe> keys;
    for (std::size_t i = 0; i < node.size(); ++i) {
        const std::string label = std::string(field) + "[" + std::to_string(i) + "]";
        const Json& key = node[i];
        if (!key.is_array() || key.size() != 4) Fail(label, "needs [time, value, inTangent, outTangent]");
        keys.push_back({NumberOf(label, key[0]), NumberOf(label, key[1]), NumberOf(label, key[2]), NumberOf(label, key[3])});
        // The key has just been added, so keys[i] and node[i] are the same entry. Equal times
        // pass: 0.2, 0.5, 0.5 is accepted, while 0.5, 0.2 is refused.
        if (i > 0 && keys[i].time < keys[i - 1].time) Fail(label, "comes before the key ahead of it");
    }
    return Engine::AnimationCurve(std::move(keys));
}

const Json& AIAssetReader::Array(const char* field) const {
    const Json& node = Field(field);
    if (!node.is_array()) Fail(field, "needs a list");
    return node;
}

// The index is not checked here, so the caller must keep it below list.size(). The list should be
// the array of the same field, or the label in a message would point to the wrong place.
AIAssetReader AIAssetReader::Element(const char* field, const Json& list, std::size_t index) const {
    const Json& element = list[index];
    const std::string label = std::string(field) + "[" + std::to_string(index) + "]";
    if (!element.is_object()) Fail(label, "needs an object");
    return AIAssetReader(loader_, file_ + ": " + label, element);
}

AIAssetReader AIAssetReader::Object(const char* field) const {
    const Json& node = Field(field);
    if (!node.is_object()) Fail(field, "needs an object");
    return AIAssetReader(loader_, file_ + ": " + field, node);
}

std::shared_ptr<AIAsset> AIAssetReader::AssetAt(const char* field) const { return AssetNamed(field, Field(field)); }

std::shared_ptr<AIAsset> AIAssetReader::AssetNamed(const std::string& label, const Json& node) const {
    // The type is tested before the text is fetched, because get<std::string> throws the JSON
    // library's own error on a node that is no string, and the loader catches only AIAssetError.
    if (!node.is_string() || node.get<std::string>().empty()) Fail(label, "needs the file of an asset");
    try {
        return loader_.LoadReferenced(node.get<std::string>());
    } catch (const AIAssetError& e) {
        // Wraps the inner refusal, so the message shows the chain of references. If a.json's
        // "curve" names an unreadable b.json, it reads "a.json: curve: names a refused asset
        // (b.json: (top): cannot be read)".
        Fail(label, std::string("names a refused asset (") + e.what() + ")");
    }
}

}  // namespace Kovra::Verivi
