#include "menus/anim/DotHandler.h"

#include "engine/routine/Waits.h"

namespace UIEffects {

void DotHandler::Start() { diagonalOrder(); }

void DotHandler::diagonalOrder() { StartCoroutine(Wave()); }

Engine::Routine DotHandler::Wave() {
    for (std::size_t r = 0; r < rawlist.size(); ++r) {
        // The first pulses are the handler's, so hiding the wave stops them all at once.
        for (const auto& dot : rawlist[r].dotList) {
            if (dot) StartCoroutine(dot->ScaleAnimation());
        }
        co_await Engine::WaitForSeconds{ROW_DELAY};
    }
}

}  // namespace UIEffects
