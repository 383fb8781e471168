#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi {

// The graphics-quality picker: its two buttons call Next and Prev, which step through the presets,
// wrapping between min and max, and set the engine's quality level to the index.
class OptimizeUtility : public Engine::Cloneable<OptimizeUtility> {
public:
    Engine::Ref<Engine::Text> name;
    std::vector<std::string> presets;
    int currentIndx = 0;
    int min = 0;
    int max = 0;

    void Next();
    void Prev();
    void SetText();
};

}  // namespace Kovra::Verivi
