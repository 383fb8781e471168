/*
 * Queues feedback entries and plays them one at a time through two chained coroutines. Show files
 * an entry through AddAction, which may drop it, prune or shorten waiting ones and lengthen the
 * next turn's start delay. If neither coroutine is running, WaitThenRun waits and then hands over
 * to Run, which empties the shared list. Both handles are tested together, so a second runner is
 * not started beside a busy one.
 */
#include "board/views/GamePlayPopupHandler.h"

#include <algorithm>
#include <utility>

#include "board/match/IMatchHost.h"
#include "board/match/IMatchVariant.h"
#include "board/match/NextTurnData.h"
#include "engine/routine/Waits.h"

namespace Kovra::Verivi {

void GamePlayPopupHandler::Awake() { Instance = Engine::Ref<GamePlayPopupHandler>(this); }

void GamePlayPopupHandler::OnDestroy() {
    // A newer handler may already have taken over Instance; it then stays registered.
    if (Instance.get() == this) Instance.reset();
}

void GamePlayPopupHandler::Show(PopUpType popUpType, std::function<void()> action, float timeTakenByAction, bool stopTime) {
    AddAction({popUpType, std::move(action), stopTime, timeTakenByAction});
    if (!actionCo.IsRunning() && !waitCo.IsRunning()) waitCo = StartCoroutine(WaitThenRun());
}

void GamePlayPopupHandler::AddAction(PopUpAction popUpAction) {
    // Looks only at waiting entries: a wicket the runner has already taken no longer counts, so a
    // new one is filed.
    if (IsDuplicateWicketFeedbackCall(popUpAction)) return;
    RemoveAllActionOnInningsEnd(popUpAction);
    if (popUpAction.stopTime) {
        if (IMatchVariant* variant = IMatchHost::Variant()) variant->NextTurn().startTurnDelay += popUpAction.timeTakenByAction;
    }
    // Runs before the push so the new score keeps its own time: three scores of 1 s each end up
    // waiting with 0, 0 and 1.
    RemoveTimeTakenByDuplicateScoreActions(popUpAction);
    actions.push_back(std::move(popUpAction));
}

bool GamePlayPopupHandler::IsDuplicateWicketFeedbackCall(const PopUpAction& popUpAction) const {
    if (popUpAction.popUpType != PopUpType::Wicket) return false;
    return std::any_of(actions.begin(), actions.end(), [](const PopUpAction& a) { return a.popUpType == PopUpType::Wicket; });
}

void GamePlayPopupHandler::RemoveAllActionOnInningsEnd(const PopUpAction& popUpAction) {
    if (popUpAction.popUpType != PopUpType::Change_Innings && popUpAction.popUpType != PopUpType::Winning) return;
    std::erase_if(actions, [](const PopUpAction& a) {
        return a.popUpType == PopUpType::Center_FX || a.popUpType == PopUpType::In_Game_Small || a.popUpType == PopUpType::In_Game_Big;
    });
}

void GamePlayPopupHandler::RemoveTimeTakenByDuplicateScoreActions(const PopUpAction& popUpAction) {
    if (popUpAction.popUpType != PopUpType::Score) return;
    for (PopUpAction& waiting : actions) {
        if (waiting.popUpType == PopUpType::Score) waiting.timeTakenByAction = 0.0f;
    }
}

// Needs a non-empty list, which Run checks before each call.
PopUpAction GamePlayPopupHandler::TakeNext() {
    // min_element keeps the first of equal kinds, so a kind runs in the order it was filed.
    auto next = std::min_element(actions.begin(), actions.end(), [](const PopUpAction& a, const PopUpAction& b) {
        // The numeric order of PopUpType is the priority, so renumbering it changes what shows
        // first.
        return static_cast<int>(a.popUpType) < static_cast<int>(b.popUpType);
    });
    PopUpAction taken = std::move(*next);
    actions.erase(next);
    return taken;
}

Engine::Routine GamePlayPopupHandler::WaitThenRun() {
    co_await Engine::WaitForSeconds{START_DELAY};
    // The wait still counts as running while the first entry's action files more, so those join
    // this runner instead of starting a second.
    if (!actions.empty()) actionCo = StartCoroutine(Run());
    waitCo = {};
}

Engine::Routine GamePlayPopupHandler::Run() {
    while (!actions.empty()) {
        PopUpAction entry = TakeNext();
        // The match is being left: what it queued is dropped unseen.
        if (IMatchHost::Mode() == nullptr) continue;
        // The entry has already left the list, so its action can file more without disturbing it.
        if (entry.action) entry.action();
        co_await Engine::WaitForSeconds{entry.timeTakenByAction};
    }
}

}  // namespace Kovra::Verivi
