#pragma once

#include <string>

namespace Kovra::Verivi {

class AIAssetReader;

// One authored data file of the computer opponent (a profile, an animation, a table). The loader
// makes one shared instance per file and fills it through Read.
class AIAsset {
public:
    virtual ~AIAsset() = default;

    // The asset's file, as other assets name it; log lines carry it.
    std::string name;

    // Takes the asset's fields from its file; a missing or unusable field fails the load.
    virtual void Read(AIAssetReader& reader) = 0;
};

}  // namespace Kovra::Verivi
