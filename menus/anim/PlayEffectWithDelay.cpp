/*
 * Each play works on a snapshot: PlayEffect filters the list into activeEffects, stops the old
 * routine and starts a new one that steps through the snapshot.
 */
#include "menus/anim/PlayEffectWithDelay.h"

#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"

void PlayEffectWithDelay::PlayEffect() {
    GatherActiveEffects();
    StopEffectCo();
    effectCo = StartCoroutine(Play());
}

void PlayEffectWithDelay::GatherActiveEffects() {
    activeEffects.clear();
    for (const auto& effect : effects) {
        if (effect && effect->gameObject()->activeInHierarchy()) activeEffects.push_back(effect);
    }
}

void PlayEffectWithDelay::StopEffectCo() {
    StopCoroutine(effectCo);
    effectCo = {};
}

void PlayEffectWithDelay::StopEffect() {
    StopEffectCo();
    for (const auto& effect : effects) {
        if (effect) effect->Stop();
    }
}

Engine::Routine PlayEffectWithDelay::Play() {
    for (int pass = 0; pass < playLoop; ++pass) {
        for (std::size_t k = 0; k < activeEffects.size(); ++k) {
            if (activeEffects[k]) activeEffects[k]->Play();
            co_await Engine::WaitForSeconds{delay};
        }
        // This wait comes on top of the last effect's own delay, so three effects with both delays
        // at 1 make a pass of 4 game seconds.
        co_await Engine::WaitForSeconds{loopDelay};
    }
}
