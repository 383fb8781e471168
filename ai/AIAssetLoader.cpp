/*
 * Loads an asset together with the assets it refers to, depth first, and caches the finished ones.
 * Load is the outer entry and turns a thrown AIAssetError into a log line and null, while
 * LoadReferenced lets the error pass up to the file that made the reference. Make parses the text,
 * picks the class by "kind" and calls Read, which may come back into LoadReferenced through the
 * reader.
 */
#include "ai/AIAssetLoader.h"

#include "ai/AIAssetKinds.h"
#include "ai/AIAssetReader.h"
#include "core/AssetLocator.h"
#include "core/Logger.h"
#include "engine/json/JsonDocument.h"

namespace Kovra::Verivi {

AIAssetLoader& AIAssetLoader::Shared() {
    static AIAssetLoader loader;
    return loader;
}

std::shared_ptr<AIAsset> AIAssetLoader::Load(const std::string& file) {
    try {
        return LoadReferenced(file);
    } catch (const AIAssetError& e) {
        Refuse(e.what());
        return nullptr;
    }
}

void AIAssetLoader::Refuse(const std::string& message) {
    lastError_ = message;
    Logger::LogError("AI asset refused: " + message);
}

std::optional<std::string> AIAssetLoader::TextOf(const std::string& file) const {
    // Provided text wins over the folder, but it has no effect on a file that is already in made_.
    if (auto it = provided_.find(file); it != provided_.end()) return it->second;
    return AssetLocator::ReadText(file);
}

std::shared_ptr<AIAsset> AIAssetLoader::LoadReferenced(const std::string& file) {
    if (auto it = made_.find(file); it != made_.end()) return it->second;
    // A marked file is still being read further up the call stack. If a.json names b.json and
    // b.json names a.json, the second request for a.json throws here instead of recursing without
    // end.
    if (reading_[file]) throw AIAssetError(file + ": (top): names itself through its references");
    reading_[file] = true;
    try {
        auto asset = Make(file);
        reading_.erase(file);
        // Stored only after Read has succeeded, so a half-filled asset is not shared and a refused
        // file is tried afresh next time.
        made_[file] = asset;
        return asset;
    } catch (...) {
        // The mark must go on failure too, or the next attempt would be refused as a cycle.
        reading_.erase(file);
        throw;
    }
}

std::shared_ptr<AIAsset> AIAssetLoader::Make(const std::string& file) {
    const auto text = TextOf(file);
    if (!text) throw AIAssetError(file + ": (top): cannot be read");
    Engine::Json tree;
    std::string why;
    if (!Engine::JsonDocument::Parse(*text, tree, why)) throw AIAssetError(file + ": (top): is not JSON (" + why + ")");
    AIAssetReader reader(*this, file, tree);
    const std::string kind = reader.String("kind");
    std::shared_ptr<AIAsset> asset = MakeAIAsset(kind);
    if (!asset) reader.Fail("kind", "\"" + kind + "\" is not a kind of the computer opponent");
    asset->name = file;
    asset->Read(reader);
    return asset;
}

}  // namespace Kovra::Verivi
