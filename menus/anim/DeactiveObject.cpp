/*
 * Runs a message banner: ShowView sets the text, opens the view and starts Banner, which times the
 * fades and closes the view.
 */
#include "menus/anim/DeactiveObject.h"

#include "engine/math/Mathf.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

void DeactiveObject::ShowView(float waitTime, const std::string& message) {
    startWaitTime = waitTime;
    // Cleared before the view opens, so the banner stays unseen during its wait.
    SetAlpha(0.0f);
    if (messageToSet) messageToSet->text = message;
    ShowView();
    StartCoroutine(Banner());
}

void DeactiveObject::SetAlpha(float alpha) {
    // A group's alpha stays within 0..1, whatever the frame steps add up to.
    if (canvasGroup) canvasGroup->alpha = Engine::Mathf::Clamp01(alpha);
}

Engine::Routine DeactiveObject::Banner() {
    co_await Engine::WaitForSeconds{startWaitTime};
    float alpha = 0.0f;
    while (alpha < 1.0f) {
        // Adding game seconds makes a fade last about one second at any frame rate.
        alpha += Engine::Time::deltaTime();
        SetAlpha(alpha);
        co_await Engine::NextFrame{};
    }
    SetAlpha(1.0f);
    co_await Engine::WaitForSeconds{timeToDeactivate};
    alpha = 1.0f;
    while (alpha > 0.0f) {
        alpha -= Engine::Time::deltaTime();
        SetAlpha(alpha);
        co_await Engine::NextFrame{};
    }
    HideView();
}
