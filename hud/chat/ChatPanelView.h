#pragma once

#include <vector>

#include "board/views/ChatView.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "hud/chat/ChatInfo.h"
#include "hud/chat/EmojiInfo.h"
#include "menus/anim/PopUpAnimation.h"

namespace Kovra::Verivi {

class PlayerTeamView;
class PunNetwork;

// The quick-chat panel of a match that looks online: the canned messages and the player's emotes,
// most recently sent first. A tap closes it, shows the choice in the player's own bubble and
// delivers it: to the other phone in a room match, otherwise to the bot, which may answer.
class ChatPanelView : public ChatView {
public:
    static constexpr float LAYOUT_PASS_SECONDS = 0.1f;

    Engine::Ref<PopUpAnimation> popUpAnimation;
    // Build one row or cell under the parent they are given.
    Engine::PrefabFactory rowTemplate;
    Engine::PrefabFactory cellTemplate;
    Engine::Ref<Engine::Transform> chatParent;
    Engine::Ref<Engine::Transform> emojiParent;
    Engine::Ref<Engine::VerticalLayoutGroup> layoutRect;
    Engine::Ref<Engine::ContentSizeFitter> contentFitter;
    Engine::Ref<Engine::RectTransform> rect;
    std::vector<Engine::Ref<ChatInfo>> chatInfos;
    std::vector<Engine::Ref<EmojiInfo>> emojiInfos;

    // Rows and cells are made once a match; a later call binds them to the lists again.
    void Init() override;
    void ShowView() override;
    void OnClose();
    void SendChat(int id);
    void SendEmoji(int id);
    void SetRecentChat(int id);
    void SetRecentEmoji(int id);
    void SetChatData();
    void SetEmojiData();

private:
    // Closes the panel, shows the choice in the player's own bubble and delivers it.
    void Send(int id, void (PlayerTeamView::*show)(int, int), void (PunNetwork::*toRoom)(int, int));
    Engine::Routine LayoutPass();
};

}  // namespace Kovra::Verivi
