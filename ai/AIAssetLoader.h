#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ai/AIAsset.h"

namespace Kovra::Verivi {

// Reads the computer opponent's authored assets: one JSON file per asset, whose "kind" names its
// class through a fixed table of this subsystem's kinds (nothing else in the text picks a type).
// Each file is made once and shared by everything that names it. A file that cannot be used is
// refused whole, with a message naming the file and the field.
class AIAssetLoader {
public:
    // The run's loader, reading the game's assets folder.
    static AIAssetLoader& Shared();

    // The asset of `file` (a path under the assets folder, e.g. "ai/aim/human1.json"), made on
    // first use; null when it is refused (logged, and kept in lastError).
    std::shared_ptr<AIAsset> Load(const std::string& file);
    template <class T>
    std::shared_ptr<T> Load(const std::string& file) {
        auto asset = Load(file);
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) Refuse(file + ": kind: is not the kind asked for");
        return typed;
    }

    // Text handed in place of a file's contents, for assets that do not live in the folder.
    void Provide(const std::string& file, std::string text) { provided_[file] = std::move(text); }

    const std::string& lastError() const { return lastError_; }

    // What the reader calls for a reference inside a file being read; throws on refusal.
    std::shared_ptr<AIAsset> LoadReferenced(const std::string& file);

private:
    std::shared_ptr<AIAsset> Make(const std::string& file);
    std::optional<std::string> TextOf(const std::string& file) const;
    void Refuse(const std::string& message);

    std::map<std::string, std::shared_ptr<AIAsset>, std::less<>> made_;
    std::map<std::string, std::string, std::less<>> provided_;
    std::map<std::string, bool, std::less<>> reading_;
    std::string lastError_;
};

}  // namespace Kovra::Verivi
