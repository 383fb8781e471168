#pragma once

#include <functional>
#include <vector>

#include "board/player/BotChat.h"
#include "board/player/ExactCloneable.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace Kovra::Verivi {

class AIPlayer;

// The bot's chat in matches that look online: it answers the person's pockets, fouls and messages
// and remarks on its own pockets with quick-chat messages, each kind with its own chance and
// message ids, after a random delay. It never speaks while the bot shoots: a message triggered
// then waits in one slot (a later one replaces it) until the bot's turn is over. Its delays run on
// this component, so the end of the bot's turn does not cut them.
class AIChat : public ExactCloneable<AIChat, BotChat> {
public:
    Engine::Ref<AIPlayer> myPlayer;
    // Seconds of game time before a message shows, drawn between x and y.
    Engine::Vector2 waitRange{1.0f, 3.0f};
    // Chances are percentages; the lists hold ids of the quick-chat catalogue.
    float opponentPuckPocketPossibility = 0.0f;
    std::vector<int> opponentPuckPocketMessages;
    float opponentMyPuckPocketPossibility = 0.0f;
    std::vector<int> opponentMyPuckPocketMessages;
    float opponentFoulPocketPossibility = 0.0f;
    std::vector<int> opponentFoulPocketMessages;
    float opponentMessagePossibility = 0.0f;
    std::vector<int> opponentMessageMessages;
    float myFoulPocketPossibility = 0.0f;
    std::vector<int> myFoulPocketMessages;
    float myPuckPocketPossibility = 0.0f;
    std::vector<int> myPuckPocketMessages;
    bool canSendMessage = false;
    int pendingMessageToSend = 0;
    bool isMessagePending = false;

    bool CanSendMessage() const override { return canSendMessage; }
    // Stores the value only while the person lets opponents chat.
    void CanSendMessage(bool value) override;

    void OnAITurnExecutionStart();
    void OnAITurnExecutionFinish();
    void CheckForPendingMessages() override;

    // Whether the chance beats a whole-number draw from 0 to 99.
    bool IsSendMessage(float possibility);
    int GetRandomMessage(const std::vector<int>& list);
    float GetRandomWaitTime();
    void SendThisMessage(int id);
    void SendMessage(int id);

    void OnOpponentPuckPocket();
    void OnOpponentMyPuckPocket();
    void OnOpponentFoulPocket();
    void OnOpponentMessage();
    void OnMyPuckPocket();
    void OnMyFoulPocket();

    void SetRandomSource(Engine::RandomSource& source) { random_ = &source; }
    void RemapReferences(const Engine::CloneContext& ctx) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void React(float possibility, const std::vector<int>& messages);
    void Unsubscribe();
    Engine::Routine WaitAndCall(float seconds, std::function<void()> action);

    Engine::RandomSource* random_ = &Engine::Random::Gameplay();
};

}  // namespace Kovra::Verivi
