#pragma once

#include <functional>
#include <vector>

#include "core/GameManager.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "rules/BaseVeriviGame.h"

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
    std::vector<Item> queue;

    // An item that holds the next turn adds its time to the verdict's delay when it is queued.
    virtual void Show(PopUpType popUpType, std::function<void()> action, float timeTakenByAction, bool stopTime) {
        if (stopTime && GameManager::Instance && GameManager::Instance->currentVeriviGame)
            GameManager::Instance->currentVeriviGame->nextTurnData.startTurnDelay += timeTakenByAction;
        queue.push_back({popUpType, std::move(action), timeTakenByAction, stopTime});
    }
};

}  // namespace Kovra::Verivi
