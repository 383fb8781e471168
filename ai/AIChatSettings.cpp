/*
 * Moves the bots' chat values from their authored object into a chat component in two steps. Read
 * builds a complete settings value and throws at the first bad field, and ApplyTo then copies the
 * values into an AIChat. Because the component is touched only in the second step, a refused file
 * cannot leave a chat half-filled.
 */
#include "ai/AIChatSettings.h"

#include <string>

#include "ai/AIAssetReader.h"
#include "ai/AIChat.h"

namespace Kovra::Verivi {

namespace {

AIChatSettings::Reply ReadReply(const AIAssetReader& reader, const char* field) {
    // The nested reader adds the event's name to its messages, so an id of -1 in second place is
    // reported under "opponentMessage: messages[1]".
    const AIAssetReader reply = reader.Object(field);
    AIChatSettings::Reply out;
    // Any finite number is accepted; it is compared with a draw from 0 to 99, so larger values
    // mean the same as 100.
    out.possibility = reply.Float("possibility");
    out.messages = reply.Ints("messages");
    for (std::size_t i = 0; i < out.messages.size(); ++i) {
        if (out.messages[i] < 0) reply.Fail("messages[" + std::to_string(i) + "]", "needs a quick-chat message id (at least 0)");
    }
    return out;
}

}  // namespace

AIChatSettings AIChatSettings::Read(const AIAssetReader& reader) {
    AIChatSettings settings;
    // The reader must already stand on the chat object itself. Each field is required: the 1 to 3
    // second default in the struct does not stand in for a missing "waitRange".
    settings.waitRange = reader.WaitRange("waitRange");
    settings.opponentPuckPocket = ReadReply(reader, "opponentPuckPocket");
    settings.opponentMyPuckPocket = ReadReply(reader, "opponentMyPuckPocket");
    settings.opponentFoulPocket = ReadReply(reader, "opponentFoulPocket");
    settings.opponentMessage = ReadReply(reader, "opponentMessage");
    settings.myFoulPocket = ReadReply(reader, "myFoulPocket");
    settings.myPuckPocket = ReadReply(reader, "myPuckPocket");
    return settings;
}

// The id lists are copied, so the chat does not depend on this object's lifetime, and one settings
// value can serve several bots.
void AIChatSettings::ApplyTo(AIChat& chat) const {
    chat.waitRange = waitRange;
    chat.opponentPuckPocketPossibility = opponentPuckPocket.possibility;
    chat.opponentPuckPocketMessages = opponentPuckPocket.messages;
    chat.opponentMyPuckPocketPossibility = opponentMyPuckPocket.possibility;
    chat.opponentMyPuckPocketMessages = opponentMyPuckPocket.messages;
    chat.opponentFoulPocketPossibility = opponentFoulPocket.possibility;
    chat.opponentFoulPocketMessages = opponentFoulPocket.messages;
    chat.opponentMessagePossibility = opponentMessage.possibility;
    chat.opponentMessageMessages = opponentMessage.messages;
    chat.myFoulPocketPossibility = myFoulPocket.possibility;
    chat.myFoulPocketMessages = myFoulPocket.messages;
    chat.myPuckPocketPossibility = myPuckPocket.possibility;
    chat.myPuckPocketMessages = myPuckPocket.messages;
}

}  // namespace Kovra::Verivi
