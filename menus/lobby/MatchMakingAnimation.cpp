/*
 * Swaps random sprites on two images from an endless coroutine, which StartMMCo launches and
 * StopMMCo ends.
 */
#include "menus/lobby/MatchMakingAnimation.h"

#include "engine/math/Random.h"
#include "engine/routine/Waits.h"

void MatchMakingAnimation::StartMMCo() {
    // Stopping first keeps a repeated start from leaving two shuffles running on the same images.
    StopMMCo();
    mmCo = StartCoroutine(Shuffle());
}

void MatchMakingAnimation::StopMMCo() {
    if (mmCo.IsRunning()) StopCoroutine(mmCo);
    mmCo = {};
}

Engine::Routine MatchMakingAnimation::Shuffle() {
    Engine::RandomSource& random = Engine::Random::Cosmetic();
    while (true) {
        // Looked up anew each round; a missing image or empty list skips just its half.
        if (Engine::UI::Image* face = profileImage.get(); face != nullptr && !profileSprites.empty())
            face->sprite = profileSprites[static_cast<std::size_t>(random.Range(0, static_cast<int>(profileSprites.size())))];
        if (Engine::UI::Image* frame = frameImage.get(); frame != nullptr && !frameSprites.empty())
            frame->sprite = frameSprites[static_cast<std::size_t>(random.Range(0, static_cast<int>(frameSprites.size())))];
        co_await Engine::WaitForSeconds{random.Range(minDelay, maxDelay)};
    }
}
