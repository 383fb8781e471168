/*
 * Show sets the label and arms the countdown, which runs only while Tick is called every frame;
 * Hide disarms it and switches the label off.
 */
#include "hud/TimedText.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi {

void TimedText::Show(const std::string& value, float seconds) {
    if (!text) return;
    text->text = value;
    text->gameObject()->SetActive(true);
    left_ = seconds;
    // Zero or less disarms Tick, including a countdown left from an earlier text.
    timed_ = seconds > 0.0f;
}

void TimedText::Hide() {
    timed_ = false;
    if (text) text->gameObject()->SetActive(false);
}

void TimedText::Tick() {
    if (!timed_) return;
    left_ -= Engine::Time::unscaledDeltaTime();
    if (left_ <= 0.0f) Hide();
}

bool TimedText::IsShown() const { return text && text->gameObject()->activeSelf(); }

}  // namespace Kovra::Verivi
