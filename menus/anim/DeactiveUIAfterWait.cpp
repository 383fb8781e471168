/*
 * Activates its object, then deactivates it after `waitTime`; activation comes first because the
 * routine runs on that object.
 */
#include "menus/anim/DeactiveUIAfterWait.h"

#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"

void DeactiveUIAfterWait::Show() {
    gameObject()->SetActive(true);
    StartCoroutine(HideLater());
}

Engine::Routine DeactiveUIAfterWait::HideLater() {
    co_await Engine::WaitForSeconds{waitTime};
    gameObject()->SetActive(false);
}
