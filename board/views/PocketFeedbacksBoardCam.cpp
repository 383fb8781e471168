/*
 * Each glow method launches the same coroutine with its own gradient and returns at once, so shake
 * and glow run side by side. The coroutine switches the border object on, recolours it once a
 * frame and switches it off at the end. Vibration takes a separate path that reads a strength
 * table and touches neither camera nor border.
 */
#include "board/views/PocketFeedbacksBoardCam.h"

#include <string>

#include "board/match/IMatchHost.h"
#include "board/match/IMatchMode.h"
#include "core/Logger.h"
#include "core/SoundManager.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "menus/anim/TimedObjectFloatAnimation.h"

namespace Kovra::Verivi {

void PocketFeedbacksBoardCam::Awake() { Instance = Engine::Ref<PocketFeedbacksBoardCam>(this); }

void PocketFeedbacksBoardCam::OnDestroy() {
    // A newer component may already have taken Instance in its own Awake; clearing it
    // unconditionally would drop that one.
    if (Instance.get() == this) Instance.reset();
}

void PocketFeedbacksBoardCam::PlayFourFeedback() {
    if (mainCam) mainCam->StartAnimation(mainCam->time, mainCam->moveSpeed);
    StartCoroutine(BoarderGlowAnimation(fourGlow));
}

void PocketFeedbacksBoardCam::PlayDueFeedback() {
    if (mainCam) mainCam->StartAnimation(mainCam->time / 2.0f, mainCam->moveSpeed / 2.0f);
    StartCoroutine(BoarderGlowAnimation(deuGlow));
}

void PocketFeedbacksBoardCam::KingCoverFailBoardGlow() { StartCoroutine(BoarderGlowAnimation(KingCoverFailGlow)); }

int PocketFeedbacksBoardCam::VibrationOf(int multiplier) const {
    if (holeVibrationStrength.empty()) return 0;
    const int last = static_cast<int>(holeVibrationStrength.size());
    // Testing the bounds before subtracting keeps the index inside the table: with four entries,
    // multiplier 0 gives entry 0, 3 gives entry 2 and 9 gives entry 3.
    const int entry = multiplier < 1 ? 0 : (multiplier > last ? last - 1 : multiplier - 1);
    return holeVibrationStrength[static_cast<std::size_t>(entry)];
}

void PocketFeedbacksBoardCam::MultiplierVibration(int multiplier) {
    const IMatchMode* mode = IMatchHost::Mode();
    if (mode == nullptr || !mode->IsMyTurn()) return;
    const int ms = VibrationOf(multiplier);
    Logger::Log(std::to_string(ms));
    Vibrator::Vibrate(ms);
}

void PocketFeedbacksBoardCam::SimpleVibration() { Vibrator::Vibrate(SIMPLE_VIBRATION_MS); }

Engine::Routine PocketFeedbacksBoardCam::BoarderGlowAnimation(Engine::Gradient gradient) {
    if (!boardGlow) co_return;
    boardGlow->gameObject()->SetActive(true);
    for (float p = 0.0f; p < 1.0f;) {
        // glowSpeed is a duration and divides, so a larger value glows slower: at 0.6, a frame of
        // 0.03 s advances p by 0.05.
        p += Engine::Time::deltaTime() / glowSpeed;
        // The renderer can be destroyed while the routine is suspended, so it is checked again
        // after each wait.
        if (!boardGlow) co_return;
        boardGlow->setColor(gradient.Evaluate(p));
        co_await Engine::NextFrame{};
    }
    if (!boardGlow) co_return;
    // The last step can carry p past 1, so the exact end colour is set here and held for a frame
    // before hiding.
    boardGlow->setColor(gradient.Evaluate(1.0f));
    co_await Engine::NextFrame{};
    if (boardGlow) boardGlow->gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
