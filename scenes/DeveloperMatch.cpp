#include "scenes/DeveloperMatch.h"

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/Logger.h"
#include "rules/BaseGameMode.h"
#include "scenes/PersistentObjects.h"

namespace Scenes {

using namespace Kovra::Verivi;

namespace {

// Pucks per colour of the developer matches: the full rack, and the first room's free-style rack.
constexpr int FULL_RACK = 9;
constexpr int FREE_STYLE_RACK = 5;

}  // namespace

bool StartDeveloperMatch(std::string_view variant) {
    BaseVeriviGame* GameManager::*other = nullptr;
    if (variant == "disc-pool") other = &GameManager::discPoolVeriviGame;
    else if (variant == "cricket") other = &GameManager::cricketVeriviGame;
    else if (variant == "cricket-style") other = &GameManager::cricketStyleVeriviGame;
    else if (variant != "black-and-white" && variant != "free-style") return false;

    GameManager* game = CreatePersistentObjects();
    // As the offline menus set a same-phone match up.
    game->isOfflineGame = true;
    if (variant == "free-style") {
        game->StartOfflineFreeStyleGame(FREE_STYLE_RACK);
        return true;
    }
    game->coinCount = FULL_RACK;
    if (other == nullptr) {
        game->StartOfflineGame();
        return true;
    }
    // The same-phone launch of the menus exists only for the first two variants; the others take the
    // same route with their own variant object.
    game->currentVeriviGame = game->*other;
    if (game->currentVeriviGame == nullptr) Logger::LogError("Developer match: the variant is not built in yet");
    game->LoadScene(std::string(Constants::SCENE_GAME_PLAY),
                    [game] {
                        game->currentGameMode = game->offlineGameMode;
                        if (game->currentGameMode != nullptr) game->currentGameMode->StartGame();
                    },
                    true);
    return true;
}

}  // namespace Scenes
