#pragma once

#include <memory>
#include <string>

#include "board/views/GameplayUIManager.h"
#include "core/DataManager.h"
#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "hud/TeamPanelView.h"
#include "hud/chat/ChatPanelView.h"
#include "inventory/CosmeticsManager.h"
#include "rules/OfflineAIGameMode.h"
#include "tests/ai/support/ComputerMatch.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestApp.h"

namespace ChatTesting {

inline double Now() { return Engine::TimeKeeper::Current().frameGameTime(); }

inline Kovra::Verivi::GameplayView& Screen() { return *Kovra::Verivi::GameplayUIManager::Instance->gameplayView; }
inline Kovra::Verivi::TeamPanelView* Panel(int i) {
    return static_cast<Kovra::Verivi::TeamPanelView*>(Screen().playerTeamViews[static_cast<std::size_t>(i)].get());
}
inline Kovra::Verivi::ChatPanelView* ChatPanel() {
    return static_cast<Kovra::Verivi::ChatPanelView*>(Kovra::Verivi::GameplayUIManager::Instance->panelChatView.get());
}
inline Engine::Button* ChatButton() { return Screen().goChat.get(); }
inline bool Shown(const Engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

// A match against the computer as the offline menu starts it, with the unlocked cosmetics the
// start-up reads, in an app that plays clips as the game's does.
class ChatMatch {
public:
    explicit ChatMatch(Testing::TestApp& app) : app_(app), match_(app) {
        app.app().AddSystem(std::make_unique<Engine::AnimationSystem>());
        auto* records = Kovra::Verivi::DataManager::Instance->gameObject();
        records->AddComponent<Kovra::Verivi::CosmeticsManager>()->LoadData();
    }

    // The match turned online-looking with the mode's own switch once it runs (the online-looking
    // build of the match is not there yet), and the match screen shown again as a restored match
    // shows it, which builds the chat for a match of that kind; then the panel's layout pass.
    void LookOnline() {
        match_.LookOnline(1);
        ShowScreenAgain();
    }
    void ShowScreenAgain() {
        app_.StepWith([] { Screen().ShowView(); });
        app_.StepSeconds(0.2);
    }
    AiTesting::ComputerMatch& match() { return match_; }

    // The middle of a shown widget, tapped as a finger would.
    void Tap(const Engine::RectTransform* widget) {
        const Engine::UIRect r = widget->ScreenRect();
        const Engine::Vector2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        input_.Press(at);
        app_.Step();
        input_.Release(at);
        app_.Step();
    }
    void Tap(const Engine::Component* widget) { Tap(static_cast<const Engine::RectTransform*>(widget->transform())); }

private:
    Testing::TestApp& app_;
    AiTesting::ComputerMatch match_;
    Testing::ScriptedInput input_;
};

}  // namespace ChatTesting
