/*
 * Shows a message, waits, plays the out state and then deactivates the object. Without an animator
 * the message simply stays for the extra OUT_SECONDS.
 */
#include "menus/anim/MessageFadeInOut.h"

#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"

void MessageFadeInOut::Show(const std::string& message, float waitTime) {
    if (messageText) messageText->text = message;
    gameObject()->SetActive(true);
    StartCoroutine(FadeOut(waitTime));
}

Engine::Routine MessageFadeInOut::FadeOut(float waitTime) {
    co_await Engine::WaitForSeconds{waitTime};
    if (animator) animator->Play(outAnimation);
    co_await Engine::WaitForSeconds{OUT_SECONDS};
    gameObject()->SetActive(false);
}
