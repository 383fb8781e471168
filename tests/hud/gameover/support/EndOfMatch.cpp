#include "tests/hud/gameover/support/EndOfMatch.h"

#include "board/match/PlayerTeam.h"
#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "flow/GameManager.h"
#include "rules/BaseGameMode.h"

namespace GameOverTesting {

using namespace Kovra::Verivi;

EndOfMatch::EndOfMatch(Kind kind) {
    // The clips run as the game's own app runs them.
    app_.app().AddSystem(std::make_unique<Engine::AnimationSystem>());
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
    // The online-looking match is the plain one switched once it runs.
    if (kind != Kind::FakeOnline || !match_->WaitForAim()) return;
    app_.StepWith([this] { match_->LookOnline(); });
    // The online-looking launch gives each side its player's profile; the plain one gives none.
    BaseGameMode* mode = BaseGameMode::Running();
    for (PlayerTeam* team : mode->teams) {
        if (team == nullptr || !team->playerProfiles.empty()) continue;
        PlayerProfile profile;
        profile.revaroPlayerData.xpLevel = team == mode->myTeam ? DataManager::Instance->revaroPlayerData.xpLevel : 7;
        team->playerProfiles.push_back(profile);
    }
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
