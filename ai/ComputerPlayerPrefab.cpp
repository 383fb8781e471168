/*
 * Builds the bot's template object and registers it with the player manager. The authored values
 * are loaded first, then the object and its components are created under a holder, then the
 * components are given their values and linked to one another. The player points to its search,
 * behaviour and chat, while the search and the chat point back to the player.
 */
#include "ai/ComputerPlayerPrefab.h"

#include "ai/AIAssetLoader.h"
#include "ai/AIChat.h"
#include "ai/AIStrikerAimAction.h"
#include "ai/AIStrikerPowerAction.h"
#include "ai/BotTemplateSettings.h"
#include "ai/aim/AIAimProfileSelector.h"
#include "ai/behaviour/AIBehaviour.h"
#include "ai/search/AimBot.h"
#include "ai/search/AimBotSettings.h"
#include "board/player/AIPlayer.h"
#include "board/player/PlayerPrefab.h"
#include "board/table/ShotSearchColliders.h"
#include "core/Logger.h"
#include "core/PlayerManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace Prefabs {

using namespace Kovra::Verivi;

void AddComputerPlayerTemplate(PlayerManager& players) {
    const auto settings = AIAssetLoader::Shared().Load<BotTemplateSettings>(BotTemplateSettings::kAssetPath);
    // Both assets are loaded before an object is made, so a failed load leaves no half-built
    // template behind.
    const auto search = AimBotSettings::LoadFromAssets();
    if (!settings || !search) {
        Logger::LogError("The computer player's template is left out: its authored values cannot be read");
        return;
    }
    // The fields are set before the components wake, as authored values would be.
    Engine::ConstructionScope scope;
    // Beside the person's template when there is one: the templates sit under an inactive holder.
    const Engine::GameObject* person = players.GetPlayer(PlayerType::OFFLINE);
    Engine::Transform* holder = person != nullptr ? person->transform()->parent() : nullptr;
    if (holder == nullptr) {
        Engine::GameObject* made = Engine::GameObject::Create("Templates", players.transform());
        // Switched off before the bot is created beneath it, so the template never sits under an
        // active holder.
        made->SetActive(false);
        holder = made->transform();
    }
    Engine::GameObject* go = Engine::GameObject::Create("AIPlayer", holder);

    auto* player = AddPlayerWithActions<AIPlayer, AIStrikerAimAction, AIStrikerPowerAction>(*go);
    player->type = PlayerType::AI;
    auto* aimBot = go->AddComponent<AimBot>();
    auto* behaviour = go->AddComponent<AIBehaviour>();
    auto* chat = go->AddComponent<AIChat>();
    auto* selector = go->AddComponent<AIAimProfileSelector>();
    // The aim action is fetched, not added: it came with the player's actions above, and a second
    // one would not be the one the handler runs.
    auto* aim = go->GetComponent<AIStrikerAimAction>();

    aimBot->player = player;
    aimBot->maskCoin = SearchCoinMask();
    aimBot->maskBorder = SearchBorderMask();
    // The union of the two masks lets a single query meet coins and borders alike.
    aimBot->maskCoinBorder = SearchCoinMask() | SearchBorderMask();
    aimBot->maskVeriviHole = SearchHoleMask();
    search->ApplyTo(*aimBot);
    behaviour->aiProfiles = settings->aiProfiles;
    // Copies the numbers and lists into the selector, but the animation profiles are held by
    // shared pointers and stay common with the loaded asset.
    selector->Apply(settings->aimSelector->values);
    aim->aiAimProfileSelector = selector;
    aim->totalPowerTravelDistance = settings->totalPowerTravelDistance;
    aim->travelConstant = settings->travelConstant;
    settings->chat.ApplyTo(*chat);
    chat->myPlayer = player;

    player->aimBot = aimBot;
    player->aiBehaviour = behaviour;
    player->aiChat = chat;
    // Registered last, when every link above is in place.
    players.prefabPlayers.push_back({PlayerType::AI, go});
}

}  // namespace Prefabs
