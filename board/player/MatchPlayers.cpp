#include "board/player/MatchPlayers.h"

#include <utility>
#include <vector>

#include "board/player/ActionHandler.h"
#include "board/player/NullAction.h"
#include "board/player/OfflinePlayer.h"
#include "board/player/PlayerPrefab.h"
#include "board/player/Striker.h"
#include "board/player/StrikerAimAction.h"
#include "board/player/StrikerCatalogue.h"
#include "board/player/StrikerPowerAction.h"
#include "board/player/StrikerPrefab.h"
#include "board/table/BoardPrefabs.h"
#include "core/PlayerManager.h"
#include "core/SoundManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "inventory/records/StrikerAndPucksManager.h"

namespace Prefabs {

namespace {

using namespace Kovra::Verivi;
using Engine::GameObject;

// A person's player as the player manager keeps it: the shell with its handler and three actions.
GameObject* PersonTemplate(Engine::Transform* parent) {
    GameObject* go = GameObject::Create("OfflinePlayer", parent);
    auto* player = AddPlayerWithActions<OfflinePlayer>(*go);
    player->type = PlayerType::OFFLINE;
    return go;
}

}  // namespace

void CreateMatchServices() {
    // The fields are set before the components wake, as authored values would be.
    Engine::ConstructionScope scope;
    if (!SoundManager::Instance)
        GameObject::Create("SoundManager")->AddComponent<SoundManager>()->soundDatas = SoundLibrary::BuildSoundTable();
    if (!StrikerAndPucksManager::Instance) {
        auto* catalogue = GameObject::Create("StrikerAndPucksManager")->AddComponent<StrikerAndPucksManager>();
        // Without the authored table (logged) every turn would run out at once; the match is still made.
        if (auto data = StrikerCatalogue::LoadFromAssets()) catalogue->strikerData = std::move(*data);
    }
}

PlayerManager* CreateMatchPlayers() {
    Engine::ConstructionScope scope;
    auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    GameObject* holder = GameObject::Create("Templates", players->transform());
    holder->SetActive(false);
    players->prefabPlayers.push_back({PlayerType::OFFLINE, PersonTemplate(holder->transform())});
    Striker* striker = CreateStriker(holder->transform(), {kPuckLayer, kStrikerLayer, kHoleLayer, kBorderLayer});
    players->prefabStriker = striker->gameObject();
    return players;
}

}  // namespace Prefabs
