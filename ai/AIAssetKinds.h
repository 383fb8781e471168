#pragma once

#include <memory>
#include <string_view>

#include "ai/AIAsset.h"

namespace Kovra::Verivi {

// A new, empty asset of a kind the computer opponent's files may name; null for any other name.
std::shared_ptr<AIAsset> MakeAIAsset(std::string_view kind);

}  // namespace Kovra::Verivi
