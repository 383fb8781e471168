#include "menus/anim/SlowMo.h"

#include "engine/routine/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

void SlowMo::Awake() {
    // One listener per run: the scene hub forgets its listeners between runs, and a token of an
    // earlier run matches nothing.
    Engine::SceneManager::sceneLoaded().Remove(loadToken_);
    loadToken_ = Engine::SceneManager::sceneLoaded().Add([](Engine::Scene) { UndoLeftScale(); });
}

void SlowMo::UndoLeftScale() {
    if (leftScale_ && *leftScale_ == Engine::Time::timeScale()) Engine::Time::setTimeScale(1.0f);
    leftScale_.reset();
}

void SlowMo::StartAnimation(float delay) {
    RestoreCutRun();
    StopAllCoroutines();
    StartCoroutine(Run(delay));
}

void SlowMo::OnDisable() {
    // Disabling the component alone leaves its routines running; a cut run must not write again.
    StopAllCoroutines();
    RestoreCutRun();
}

void SlowMo::RestoreCutRun() {
    if (!startScale_) return;
    SetTimeScale(*startScale_);
    startScale_.reset();
}

void SlowMo::SetTimeScale(float scale) {
    Engine::Time::setTimeScale(scale);
    leftScale_ = Engine::Time::timeScale();
}

Engine::Routine SlowMo::Run(float delay) {
    co_await Engine::WaitForSeconds{delay};
    startScale_ = Engine::Time::timeScale();
    float t = 0.0f;
    while (t < 1.0f) {
        t += Engine::Time::unscaledDeltaTime() / speed;
        SetTimeScale(slowMoRange.x + (slowMoRange.y - slowMoRange.x) * animCurve.Evaluate(t));
        co_await Engine::NextFrame{};
    }
    SetTimeScale(slowMoRange.x + (slowMoRange.y - slowMoRange.x) * animCurve.Evaluate(1.0f));
    startScale_.reset();
    co_await Engine::NextFrame{};
}
