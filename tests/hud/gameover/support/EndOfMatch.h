#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/views/GameplayUIManager.h"
#include "core/DataManager.h"
#include "flow/UserHandler.h"
#include "hud/gameover/GameOverScreenView.h"
#include "services/AnalyticsManager.h"
#include "tests/ai/support/ComputerMatch.h"
#include "tests/support/TestApp.h"

namespace GameOverTesting {

// The kinds of match a game-over can end.
enum class Kind { Local, Computer, FakeOnline };

// A match in the real match scene with the records the start-up makes (the room table, the
// selected room, the user handler that books), every analytics report kept by name, launched as
// its menu launches it and played to its first aim.
class EndOfMatch {
public:
    explicit EndOfMatch(Kind kind);
    ~EndOfMatch();
    EndOfMatch(const EndOfMatch&) = delete;
    EndOfMatch& operator=(const EndOfMatch&) = delete;

    Testing::TestApp& app() { return app_; }
    AiTesting::ComputerMatch& match() { return *match_; }
    Kovra::Verivi::DataManager& data() const { return *Kovra::Verivi::DataManager::Instance; }
    static Kovra::Verivi::GameOverScreenView* Screen() {
        return static_cast<Kovra::Verivi::GameOverScreenView*>(Kovra::Verivi::GameplayUIManager::Instance->gameOverView.get());
    }
    static Kovra::Verivi::GameOver1v1& Layout() { return *Screen()->gameOver1V1; }
    // Reports of that name, each as "name k=v k=v".
    std::vector<std::string> Reports(const std::string& name) const;
    // Ends the match as won or lost by the side holding the phone, as the developer buttons do, and
    // steps until the game-over screen is open.
    bool EndAndWaitForGameOver(bool localWins);

private:
    Testing::TestApp app_;
    std::unique_ptr<AiTesting::ComputerMatch> match_;
    std::vector<Kovra::Plugins::Analytics::AnalyticsEvent> reports_;
};

}  // namespace GameOverTesting
