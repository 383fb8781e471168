/*
 * Builds a bot whose chat is predictable: certain chances, a fixed delay and one distinct id per
 * reaction, so a shown id tells which event caused it.
 */
#include "tests/ai/chat/support/ChatRig.h"

#include "engine/object/GameObject.h"
#include "flow/GameManager.h"
#include "rules/OfflineAIGameMode.h"

namespace ChatTesting {

using namespace Kovra::Verivi;

ChatRig::ChatRig() {
    PresentAsOnline(true);
    Engine::GameObject* go = Engine::GameObject::Create("Bot");
    bot = go->AddComponent<AIPlayer>();
    bot->type = PlayerType::AI;
    chat = go->AddComponent<AIChat>();
    chat->myPlayer = bot;
    // Tests copy this source to read ahead the draw the chat is about to make.
    chat->SetRandomSource(random);
    panel = Engine::GameObject::Create("BotPanel")->AddComponent<RecordingPanel>();
    team.view = panel;
    bot->team = &team;
    // Equal ends leave the random delay no room.
    chat->waitRange = {1.5f, 1.5f};
    chat->opponentPuckPocketPossibility = 100;
    chat->opponentPuckPocketMessages = {11};
    chat->opponentMyPuckPocketPossibility = 100;
    chat->opponentMyPuckPocketMessages = {12};
    chat->opponentFoulPocketPossibility = 100;
    chat->opponentFoulPocketMessages = {13};
    chat->opponentMessagePossibility = 100;
    chat->opponentMessageMessages = {14};
    chat->myFoulPocketPossibility = 100;
    chat->myFoulPocketMessages = {15};
    chat->myPuckPocketPossibility = 100;
    chat->myPuckPocketMessages = {16};
}

// The same game mode object stays current either way and just its modeType changes, so a test can
// switch in the middle of a run.
void ChatRig::PresentAsOnline(bool online) {
    GameManager& manager = run.scene().manager();
    manager.currentGameMode = manager.offlineAIGameMode;
    manager.offlineAIGameMode->modeType = online ? OfflineAIGameModeType::FAKE_ONLINE : OfflineAIGameModeType::AI;
}

}  // namespace ChatTesting
