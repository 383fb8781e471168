#pragma once

#include <deque>
#include <functional>

#include "board/match/IMatchHost.h"
#include "board/match/IMatchVariant.h"
#include "board/match/NextTurnData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/routine/Waits.h"

namespace Kovra::Verivi {

enum class PopUpType { Role = 0, Wicket = 1, Score = 2, Change_Innings = 3, Winning = 4, Center_FX = 5, In_Game_Big = 6, In_Game_Small = 7 };

// The queue of in-match feedback items, shown one after another.
class GamePlayPopupHandler : public Engine::Component {
public:
    static inline Engine::Ref<GamePlayPopupHandler> Instance;

    struct Item {
        PopUpType type = PopUpType::Role;
        std::function<void()> action;
        float timeTakenByAction = 0.0f;
        bool stopTime = false;
    };
    // The items not yet shown, in order; the front one is taken off as it starts.
    std::deque<Item> queue;
    // An idle queue starts showing this long after its first item arrives.
    static constexpr float START_DELAY = 0.5f;

    // An item that holds the next turn adds its time to the verdict's delay when it is queued.
    virtual void Show(PopUpType popUpType, std::function<void()> action, float timeTakenByAction, bool stopTime) {
        if (stopTime && IMatchHost::Variant() != nullptr)
            IMatchHost::Variant()->NextTurn().startTurnDelay += timeTakenByAction;
        queue.push_back({popUpType, std::move(action), timeTakenByAction, stopTime});
        if (!_running.IsRunning()) _running = StartCoroutine(Run());
    }

protected:
    // Each item's action shows it; the next one waits until it has had its time.
    Engine::Routine Run() {
        co_await Engine::WaitForSeconds{START_DELAY};
        while (!queue.empty()) {
            Item item = std::move(queue.front());
            queue.pop_front();
            if (item.action) item.action();
            co_await Engine::WaitForSeconds{item.timeTakenByAction};
        }
    }

private:
    Engine::RoutineHandle _running;
};

}  // namespace Kovra::Verivi
