#pragma once

#include <functional>
#include <vector>

#include "board/views/PopUpAction.h"
#include "board/views/PopUpType.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"

namespace Kovra::Verivi {

// The match scene's one queue of shot feedback: entries run one at a time, the lowest kind first
// and, within a kind, the oldest first; an entry may hold the next turn for the time it takes.
class GamePlayPopupHandler : public Engine::Component {
public:
    static inline Engine::Ref<GamePlayPopupHandler> Instance;
    // An idle queue starts this long after an entry arrives; busy, it runs entries back to back.
    static constexpr float START_DELAY = 0.5f;

    // The runner while an entry runs or is waited on.
    Engine::RoutineHandle actionCo;
    // The start wait of an idle queue.
    Engine::RoutineHandle waitCo;
    // The waiting entries in the order they were filed; the runner picks among them.
    std::vector<PopUpAction> actions;

    // Files an entry and, when the queue is idle, starts it after the start wait. Virtual for the
    // recorders of the rules' and board's tests.
    virtual void Show(PopUpType popUpType, std::function<void()> action, float timeTakenByAction, bool stopTime);

    void AddAction(PopUpAction popUpAction);
    // A wicket while another waits: the newer adds nothing, not even its delay.
    bool IsDuplicateWicketFeedbackCall(const PopUpAction& popUpAction) const;
    // The innings end and the win make waiting messages pointless; the delay they added stays.
    void RemoveAllActionOnInningsEnd(const PopUpAction& popUpAction);
    // Only the newest score keeps its time, so a run of scores shows without pauses.
    void RemoveTimeTakenByDuplicateScoreActions(const PopUpAction& popUpAction);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine WaitThenRun();
    Engine::Routine Run();
    // Takes the waiting entry of the lowest kind, the oldest of that kind.
    PopUpAction TakeNext();
};

}  // namespace Kovra::Verivi
