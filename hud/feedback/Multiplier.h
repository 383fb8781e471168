#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The look of one pocket multiplier on a score popout: its colour and the trail shown while a text
// of that value flies.
struct Multiplier {
    int MultiplierNum = 1;
    Engine::Color MultiplierColor = Engine::Color::white();
    Engine::Ref<Engine::GameObject> particleSystem;
};

namespace Feedback {

// The colour of the first entry of value m, else of the first entry; white for an empty table.
// Works for every record with MultiplierNum and MultiplierColor.
template <class Entry>
Engine::Color ColorOf(const std::vector<Entry>& table, int m) {
    for (const Entry& entry : table) {
        if (entry.MultiplierNum == m) return entry.MultiplierColor;
    }
    return table.empty() ? Engine::Color::white() : table.front().MultiplierColor;
}

// Switches on the trail of every entry of value m and off every other.
template <class Entry>
void ShowTrailOf(const std::vector<Entry>& table, int m) {
    for (const Entry& entry : table) {
        if (entry.particleSystem) entry.particleSystem->SetActive(entry.MultiplierNum == m);
    }
}

}  // namespace Feedback

}  // namespace Kovra::Verivi
