#pragma once

#include <functional>
#include <utility>

#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The match's quick-chat panel, as far as the board and the match screen reach into it: built once
// for a match that looks online, opened by the chat button, and a one-shot action the next opening
// runs first (the first-matches aiming guide stops itself there).
class ChatView : public BaseView {
public:
    std::function<void()> actionToCall;

    void RegisterOnClickAction(std::function<void()> action) { actionToCall = std::move(action); }
    void DeregisterOnClickAction() { actionToCall = nullptr; }
    // Cleared before it runs, so an action that registers again is kept for the opening after.
    void CallAction() {
        if (!actionToCall) return;
        std::function<void()> action = std::move(actionToCall);
        actionToCall = nullptr;
        action();
    }

    // Builds the rows for the running match.
    virtual void Init() {}
    void ShowView() override { CallAction(); }
};

}  // namespace Kovra::Verivi
