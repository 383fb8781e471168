#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace Kovra {

// Types a text into a UI text one character at a time, on real time. Characters are counted in
// 16-bit text units, as the game's texts were measured; a character that takes two units appears
// once both are typed.
class TextAnimator : public Engine::Component {
public:
    // Real seconds per 16-bit unit.
    float timePerCharacter = 0.03f;
    Engine::Ref<Engine::Text> text;
    std::string stringToWrite;
    // The 16-bit units shown so far.
    int characterIndex = 0;

    // Empties `text` and makes `textToDisplay` the text to type.
    void SetText(Engine::Text* text, const std::string& textToDisplay);
    // Starts typing (an earlier typing is not ended).
    void DoTextAnimation();

private:
    Engine::Routine Typing();
};

}  // namespace Kovra
