/*
 * Turns a card over in per-frame steps and swaps its faces once past 90 degrees. FlipIt records
 * the visible face in `backSideActive`, from which SetExactRotation picks the final angle.
 */
#include "menus/anim/Flip.h"

#include "core/SoundManager.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace Kovra {

void Flip::Start() { backSideActive = false; }

void Flip::StartFlip() {
    if (auto* sound = Verivi::SoundManager::Instance.get()) sound->PlaySound(Verivi::SoundType::S_UI_BUTTON_DEFAULT);
    flipped = false;
    flipCo = StartCoroutine(CalculateFlip());
}

Engine::Routine Flip::CalculateFlip() {
    float step = Engine::Time::deltaTime() * static_cast<float>(flipSpeed);
    if (step == 0.0f) step = MINIMUM_STEP_DEGREES;
    float timer = 0.0f;
    // A flipSpeed of 100 and a first frame of 0.02 s give a step of 2, so 90 frames.
    for (int n = 0; static_cast<float>(n) < 180.0f / step; ++n) {
        co_await Engine::NextFrame{};
        transform()->Rotate({0.0f, step, 0.0f});
        timer += step;
        if (!flipped && timer >= 90.0f) {
            flipped = true;
            FlipIt(backSideActive);
        }
    }
    // Removes overshoot: a step of 7 takes 26 frames and reaches 182 degrees.
    SetExactRotation();
}

void Flip::FlipIt(bool state) {
    if (frontSide) frontSide->SetActive(state);
    if (backSide) backSide->SetActive(!state);
    backSideActive = !state;
}

void Flip::SetExactRotation() {
    transform()->setLocalRotation(backSideActive ? Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f)
                                                 : Engine::Quaternion::identity());
}

void Flip::ResetCard() {
    // The turn is stopped first, or it would go on rotating the card after the reset.
    StopCoroutine(flipCo);
    flipCo = {};
    FlipIt(true);
    flipped = false;
    transform()->setLocalRotation(Engine::Quaternion::identity());
}

}  // namespace Kovra
