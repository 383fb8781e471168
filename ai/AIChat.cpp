/*
 * Turns match events into delayed quick-chat messages from the bot. An event handler passes its
 * chance and list to React, which draws whether to answer and with which id, and SendThisMessage
 * then starts a delay or parks the id in the pending slot. canSendMessage is the shared gate: it
 * is tested when a message is triggered and again when its delay ends. The turn's start closes the
 * gate, and its finish reopens it and releases the parked message.
 */
#include "ai/AIChat.h"

#include <utility>

#include "board/player/AIPlayer.h"
#include "core/DataManager.h"
#include "engine/object/Instantiate.h"
#include "engine/routine/Waits.h"

namespace Kovra::Verivi {

void AIChat::CanSendMessage(bool value) {
    const DataManager* data = DataManager::Instance.get();
    // Without a DataManager the gate stays shut, whatever value was asked for.
    canSendMessage = value && data != nullptr && data->CanShowOpponentChat();
}

void AIChat::OnAITurnExecutionStart() { CanSendMessage(false); }

void AIChat::OnAITurnExecutionFinish() {
    CanSendMessage(true);
    CheckForPendingMessages();
}

void AIChat::CheckForPendingMessages() {
    if (!isMessagePending) return;
    // Cleared before the delay starts, so a second check during the wait does not send the same
    // message twice.
    isMessagePending = false;
    // A later reaction may take the slot while this waits; the slot is read when the wait ends.
    StartCoroutine(WaitAndCall(GetRandomWaitTime(), [this] { SendMessage(pendingMessageToSend); }));
}

// A chance of 100 passes on each draw, as the highest draw is 99; a chance below 0 passes on none.
bool AIChat::IsSendMessage(float possibility) { return possibility >= static_cast<float>(random_->Range(0, 100)); }

int AIChat::GetRandomMessage(const std::vector<int>& list) {
    // The list must not be empty, which React makes sure of. The upper bound is exclusive: three
    // ids give an index from 0 to 2.
    return list[static_cast<std::size_t>(random_->Range(0, static_cast<int>(list.size())))];
}

float AIChat::GetRandomWaitTime() { return random_->Range(waitRange.x, waitRange.y); }

void AIChat::SendThisMessage(int id) {
    if (canSendMessage) {
        // These delays do not use the slot, so several messages can be on their way at once, each
        // with its own id.
        StartCoroutine(WaitAndCall(GetRandomWaitTime(), [this, id] { SendMessage(id); }));
        return;
    }
    pendingMessageToSend = id;
    isMessagePending = true;
}

void AIChat::SendMessage(int id) {
    // A delay that ran into the bot's next shot is dropped, not kept for later.
    if (!canSendMessage) return;
    if (AIPlayer* player = myPlayer.get()) player->SendChatMessage(id);
}

void AIChat::React(float possibility, const std::vector<int>& messages) {
    // The draw comes before the empty test, so a reaction takes a number from the random source
    // even when it has nothing to say. Swapping the two would change later draws.
    if (!IsSendMessage(possibility) || messages.empty()) return;
    SendThisMessage(GetRandomMessage(messages));
}

void AIChat::OnOpponentPuckPocket() { React(opponentPuckPocketPossibility, opponentPuckPocketMessages); }
void AIChat::OnOpponentMyPuckPocket() { React(opponentMyPuckPocketPossibility, opponentMyPuckPocketMessages); }
void AIChat::OnOpponentFoulPocket() { React(opponentFoulPocketPossibility, opponentFoulPocketMessages); }
void AIChat::OnOpponentMessage() { React(opponentMessagePossibility, opponentMessageMessages); }
void AIChat::OnMyPuckPocket() { React(myPuckPocketPossibility, myPuckPocketMessages); }
void AIChat::OnMyFoulPocket() { React(myFoulPocketPossibility, myFoulPocketMessages); }

// Both parameters are taken by value because the routine outlives the call; a reference to the
// caller's temporary lambda would dangle once the wait begins.
Engine::Routine AIChat::WaitAndCall(float seconds, std::function<void()> action) {
    co_await Engine::WaitForSeconds{seconds};
    if (action) action();
}

void AIChat::OnEnable() {
    onOpponentPuckPocket.Add(this, &AIChat::OnOpponentPuckPocket);
    onOpponentMyPuckPocket.Add(this, &AIChat::OnOpponentMyPuckPocket);
    onOpponentStrikerFoul.Add(this, &AIChat::OnOpponentFoulPocket);
    onOpponentMessage.Add(this, &AIChat::OnOpponentMessage);
    onMyPuckPocket.Add(this, &AIChat::OnMyPuckPocket);
    onMyStrikerFoul.Add(this, &AIChat::OnMyFoulPocket);
}

void AIChat::OnDisable() { Unsubscribe(); }

void AIChat::OnDestroy() { Unsubscribe(); }

// Must mirror OnEnable pair by pair, or a handler would stay subscribed after the component is
// disabled or destroyed.
void AIChat::Unsubscribe() {
    onOpponentPuckPocket.Remove(this, &AIChat::OnOpponentPuckPocket);
    onOpponentMyPuckPocket.Remove(this, &AIChat::OnOpponentMyPuckPocket);
    onOpponentStrikerFoul.Remove(this, &AIChat::OnOpponentFoulPocket);
    onOpponentMessage.Remove(this, &AIChat::OnOpponentMessage);
    onMyPuckPocket.Remove(this, &AIChat::OnMyPuckPocket);
    onMyStrikerFoul.Remove(this, &AIChat::OnMyFoulPocket);
}

void AIChat::RemapReferences(const Engine::CloneContext& ctx) {
    BotChat::RemapReferences(ctx);
    // myPlayer is the one Ref this class declares; another would need its own line here.
    ctx.Remap(myPlayer);
}

}  // namespace Kovra::Verivi
