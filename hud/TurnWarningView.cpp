#include "hud/TurnWarningView.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/BaseGameMode.h"

namespace Kovra::Verivi {

void TurnWarningView::Update() {
    const float phase = std::fmod(Engine::Time::unscaledTime() * BLINKS_PER_SECOND, 1.0f);
    const float alpha = phase < 0.5f ? 0.6f : 0.15f;
    for (const auto& edge : edges) {
        if (edge) edge->color = {0.9f, 0.05f, 0.05f, alpha};
    }
    if (!secondsText) return;
    // A released shot stops the timer, which then counts its turn as spent; the seconds it was
    // released with stay on show while the coins roll instead of a 0 that never ran out.
    const BaseGameMode* mode = BaseGameMode::Running();
    if (mode != nullptr && mode->IsTimerRunning()) remainingTime = mode->RemainingSeconds();
    secondsText->text = std::to_string(static_cast<int>(std::ceil(std::max(remainingTime, 0.0f))));
}

}  // namespace Kovra::Verivi
