#include "tests/hud/gameover/support/EndOfMatch.h"

#include "engine/object/GameObject.h"
#include "flow/GameManager.h"
#include "rules/BaseGameMode.h"

namespace GameOverTesting {

using namespace Kovra::Verivi;

EndOfMatch::EndOfMatch(Kind kind) {
    match_ = std::make_unique<AiTesting::ComputerMatch>(app_);
    // The start-up makes the user handler beside the records; the match scene makes none.
    DataManager::Instance->gameObject()->AddComponent<UserHandler>();
    Kovra::Plugins::Analytics::AnalyticsManager::onReport.Add(
        [this](const Kovra::Plugins::Analytics::AnalyticsEvent& e) { reports_.push_back(e); });
    if (kind == Kind::Local) {
        match_->scene().Launch();
    } else {
        match_->Launch();
    }
    if (kind == Kind::FakeOnline) app_.StepWith([this] { match_->LookOnline(); });
}

EndOfMatch::~EndOfMatch() { Kovra::Plugins::Analytics::AnalyticsManager::onReport.Clear(); }

std::vector<std::string> EndOfMatch::Reports(const std::string& name) const {
    std::vector<std::string> found;
    for (const auto& e : reports_) {
        if (e.name != name) continue;
        std::string text = e.name;
        for (const auto& [k, v] : e.parameters) text += " " + k + "=" + v;
        found.push_back(text);
    }
    return found;
}

bool EndOfMatch::EndAndWaitForGameOver(bool localWins) {
    if (!match_->WaitForAim()) return false;
    app_.StepWith([this, localWins] {
        GameManager& manager = match_->scene().manager();
        if (localWins) {
            manager.ForceWin();
        } else {
            manager.ForceLost();
        }
    });
    return app_.StepUntil([] { return GameplayUIManager::Instance && Screen()->isShown; }, 60 * 10);
}

}  // namespace GameOverTesting
