#include "core/assets/OptimizeUtility.h"

#include "engine/app/QualitySettings.h"

namespace Kovra::Verivi {

void OptimizeUtility::Next() {
    ++currentIndx;
    SetText();
}

void OptimizeUtility::Prev() {
    --currentIndx;
    SetText();
}

void OptimizeUtility::SetText() {
    if (currentIndx > max) currentIndx = min;
    if (currentIndx < min) currentIndx = max;
    Engine::QualitySettings::SetQualityLevel(currentIndx);
    // A preset list shorter than the range shows nothing rather than reading past its end.
    if (name && currentIndx >= 0 && currentIndx < static_cast<int>(presets.size())) {
        name->text = presets[static_cast<std::size_t>(currentIndx)];
    }
}

}  // namespace Kovra::Verivi
