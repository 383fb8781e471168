#include "menus/anim/TextAnimator.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/routine/Waits.h"

namespace Kovra {

namespace {

// Where each character of a UTF-8 text ends: its byte end and the 16-bit units up to and
// including it. A malformed byte counts as one character of one unit.
std::vector<std::pair<std::size_t, int>> CharacterEnds(const std::string& s) {
    std::vector<std::pair<std::size_t, int>> ends;
    int units = 0;
    std::size_t at = 0;
    while (at < s.size()) {
        const auto lead = static_cast<unsigned char>(s[at]);
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        for (std::size_t k = 1; k < length; ++k) {
            if (at + k >= s.size() || (static_cast<unsigned char>(s[at + k]) & 0xC0) != 0x80) length = 1;
        }
        at += length;
        // Code points past the basic plane take a surrogate pair.
        units += length == 4 ? 2 : 1;
        ends.emplace_back(at, units);
    }
    return ends;
}

}  // namespace

void TextAnimator::SetText(Engine::Text* target, const std::string& textToDisplay) {
    text = Engine::Ref<Engine::Text>(target);
    if (target != nullptr) target->text.clear();
    stringToWrite = textToDisplay;
    characterIndex = 0;
}

void TextAnimator::DoTextAnimation() { StartCoroutine(Typing()); }

Engine::Routine TextAnimator::Typing() {
    const auto ends = CharacterEnds(stringToWrite);
    const int totalUnits = ends.empty() ? 0 : ends.back().second;
    std::size_t shown = 0;
    while (characterIndex < totalUnits) {
        ++characterIndex;
        while (shown < ends.size() && ends[shown].second <= characterIndex) ++shown;
        if (text) text->text = stringToWrite.substr(0, shown == 0 ? 0 : ends[shown - 1].first);
        co_await Engine::WaitForSecondsRealtime{timePerCharacter};
    }
}

}  // namespace Kovra
