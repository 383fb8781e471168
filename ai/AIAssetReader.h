#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/JsonDocument.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"

namespace Kovra::Verivi {

class AIAsset;
class AIAssetLoader;

// A load that cannot go on: the file and the field are in the message.
class AIAssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The fields of one asset file as its class reads them. Every read names its field, so a refused
// value says where it is; references to other assets go through the loader, which shares them.
class AIAssetReader {
public:
    AIAssetReader(AIAssetLoader& loader, std::string file, const Engine::Json& object);

    const std::string& file() const { return file_; }
    bool Has(const char* field) const;

    float Float(const char* field) const;
    int Int(const char* field) const;
    // A list of whole numbers.
    std::vector<int> Ints(const char* field) const;
    bool Bool(const char* field) const;
    std::string String(const char* field) const;
    // [low, high], low not above high.
    Engine::Vector2 Range(const char* field) const;
    // A list of ranges, each [low, high].
    std::vector<Engine::Vector2> Ranges(const char* field) const;
    // A range of seconds that a rate is made of: both ends above 0.
    Engine::Vector2 TimeRange(const char* field) const;
    // A range of seconds waited: both ends at least 0.
    Engine::Vector2 WaitRange(const char* field) const;
    // Keyframes [time, value, inTangent, outTangent] in rising time.
    Engine::AnimationCurve Curve(const char* field) const;
    // An array field, and a reader for one of its elements that is an object.
    const Engine::Json& Array(const char* field) const;
    AIAssetReader Element(const char* field, const Engine::Json& list, std::size_t index) const;
    // A reader for a field that is an object.
    AIAssetReader Object(const char* field) const;

    // Another asset named by its file.
    std::shared_ptr<AIAsset> AssetAt(const char* field) const;
    template <class T>
    std::shared_ptr<T> Asset(const char* field) const {
        auto asset = std::dynamic_pointer_cast<T>(AssetAt(field));
        if (!asset) Fail(field, "names an asset of another kind");
        return asset;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> Assets(const char* field) const {
        std::vector<std::shared_ptr<T>> out;
        const Engine::Json& list = Array(field);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string label = std::string(field) + "[" + std::to_string(i) + "]";
            auto asset = std::dynamic_pointer_cast<T>(AssetNamed(label, list[i]));
            if (!asset) Fail(label, "names an asset of another kind");
            out.push_back(std::move(asset));
        }
        return out;
    }

    [[noreturn]] void Fail(const std::string& field, const std::string& why) const;

private:
    const Engine::Json& Field(const char* field) const;
    float NumberOf(const std::string& label, const Engine::Json& node) const;
    int WholeNumberOf(const std::string& label, const Engine::Json& node) const;
    std::shared_ptr<AIAsset> AssetNamed(const std::string& label, const Engine::Json& node) const;

    AIAssetLoader& loader_;
    std::string file_;
    const Engine::Json& object_;
};

}  // namespace Kovra::Verivi
