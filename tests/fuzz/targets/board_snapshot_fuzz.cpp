// A running match's board snapshot, as it arrives from the other phone or the saved match, into the
// real board: restored, played for a few physics steps, and read back as the pocket record. The
// first byte picks the variant (plain or cricket pucks); the rest is the snapshot's text.
#include <cmath>
#include <memory>
#include <string>

#include "board/table/Verivi.h"
#include "flow/GameManager.h"
#include "core/Utility.h"
#include "engine/object/GameObject.h"
#include "engine/query2d/TriggerSystem.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "board/match/VeriviGameData.h"
#include "board/table/BoardPrefabs.h"
#include "tests/fuzz/support/FuzzRegistry.h"
#include "tests/support/TestApp.h"

using namespace Kovra::Verivi;

VERIVI_FUZZ_TARGET(board_snapshot) {
    if (input.empty()) return;
    const auto snapshot = Utility::DeserializeObject<VeriviGameData>(input.substr(1));
    if (!snapshot) return;

    BaseVeriviGame game;
    game.veriviGame = static_cast<unsigned char>(input.front()) % 2 == 0 ? VeriviGame::BLACK_AND_WHITE : VeriviGame::CRICKET;
    auto app = std::make_unique<Testing::TestApp>();
    app->app().AddSystem(std::make_unique<Engine::TriggerSystem>());
    auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameManager::Instance = manager;
    manager->currentVeriviGame = &game;
    auto* mode = Engine::GameObject::Create("GameMode")->AddComponent<BaseGameMode>();
    mode->gameMode = GameMode::OFFLINE;
    Verivi* board = Prefabs::CreateBoard();
    app->Step();

    board->SetVeriviGameData(*snapshot);
    app->Step(5);
    const ShotPositionData shot = board->GetShotPositionData();
    FUZZ_CHECK(shot.puckPositionDatas.size() == board->coinInUseList.size());
    for (const auto& puck : shot.puckPositionDatas) {
        if (puck.isActive) FUZZ_CHECK(std::isfinite(puck.puckPosition.x) && std::isfinite(puck.puckPosition.y));
    }
    app.reset();
    GameManager::Instance = nullptr;
}
