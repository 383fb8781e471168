#include "hud/chat/ChatPanelView.h"

#include "ai/AIChat.h"
#include "board/views/GameplayUIManager.h"
#include "core/IGameManager.h"
#include "core/SoundManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/routine/Waits.h"
#include "hud/chat/ChatData.h"
#include "online/NetworkManager.h"
#include "online/PunNetwork.h"

namespace Kovra::Verivi {

namespace {

// The player's own panel is the first of the match screen's panels; its first slot is the player.
PlayerTeamView* OwnPanel() {
    const GameplayUIManager* ui = GameplayUIManager::Instance.get();
    if (ui == nullptr || !ui->gameplayView || ui->gameplayView->playerTeamViews.empty()) return nullptr;
    return ui->gameplayView->playerTeamViews[0].get();
}

bool IsRoomMatch() {
    const IGameManager* game = IGameManager::Instance.get();
    return game != nullptr && game->IsPureOnlineGame();
}

// One row or cell per entry of the list, bound to its place; made only when none exist yet, so a
// second build of the match binds the ones it has.
template <class Info>
void Fill(std::vector<Engine::Ref<Info>>& infos, const Engine::PrefabFactory& factory, Engine::Transform* parent, int count,
          void (Info::*bind)(int), ChatPanelView* panel) {
    if (infos.empty() && factory && parent != nullptr) {
        for (int i = 0; i < count; ++i) {
            Engine::GameObject* root = Engine::Instantiate(factory, parent);
            if (Info* info = root != nullptr ? root->GetComponent<Info>() : nullptr) {
                info->chatView = Engine::Ref<ChatPanelView>(panel);
                infos.emplace_back(info);
            }
        }
    }
    for (int i = 0; i < static_cast<int>(infos.size()); ++i)
        if (infos[i]) (infos[i].get()->*bind)(i);
}

}  // namespace

void ChatPanelView::Init() {
    ChatData* data = ChatData::Current();
    if (data == nullptr) return;
    // Emotes unlocked since the last match join the panel now.
    if (const CosmeticsManager* cosmetics = CosmeticsManager::Instance.get()) data->LoadData(cosmetics->unlockedEmotes);
    Fill(chatInfos, rowTemplate, chatParent.get(), static_cast<int>(data->recentMsgs.size()), &ChatInfo::InitChatMessage, this);
    Fill(emojiInfos, cellTemplate, emojiParent.get(), static_cast<int>(data->recentEmojis.size()), &EmojiInfo::InitEmojiMessage,
         this);
    // Up for its layout pass only, and out of sight meanwhile.
    if (auto* group = GetComponent<Engine::CanvasGroup>()) group->alpha = 0.0f;
    BaseView::ShowView();
    StartCoroutine(LayoutPass());
}

// The lists are laid out once, while the panel is briefly up and out of sight, so opening it later
// costs no layout.
Engine::Routine ChatPanelView::LayoutPass() {
    co_await Engine::WaitForSeconds{LAYOUT_PASS_SECONDS};
    if (layoutRect) layoutRect->setEnabled(true);
    if (contentFitter) contentFitter->setEnabled(true);
    if (rect) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect.get());
    HideView();
    if (auto* group = GetComponent<Engine::CanvasGroup>()) group->alpha = 1.0f;
}

void ChatPanelView::ShowView() {
    CallAction();
    if (popUpAnimation) popUpAnimation->ShowView({});
}

void ChatPanelView::OnClose() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundType::S_UI_BUTTON_CLOSE);
    if (popUpAnimation) popUpAnimation->HideView();
}

void ChatPanelView::SendChat(int id) {
    Send(id, &PlayerTeamView::ShowMessage, &PunNetwork::OnSendChat);
    SetRecentChat(id);
}

void ChatPanelView::SendEmoji(int id) {
    Send(id, &PlayerTeamView::ShowEmoji, &PunNetwork::OnSendEmoji);
    SetRecentEmoji(id);
}

void ChatPanelView::Send(int id, void (PlayerTeamView::*show)(int, int), void (PunNetwork::*toRoom)(int, int)) {
    if (popUpAnimation) popUpAnimation->HideView();
    if (PlayerTeamView* own = OwnPanel()) (own->*show)(id, 0);
    if (IsRoomMatch()) {
        NetworkManager* network = NetworkManager::Instance.get();
        if (network != nullptr && network->punNetwork) (network->punNetwork.get()->*toRoom)(id, network->GetLocalPlayerViewId());
    } else {
        AIChat::RaiseOnOpponentMessage();
    }
}

void ChatPanelView::SetRecentChat(int id) {
    if (ChatData* data = ChatData::Current()) data->SetChatRecent(id);
    SetChatData();
}

void ChatPanelView::SetRecentEmoji(int id) {
    if (ChatData* data = ChatData::Current()) data->SetEmojiRecent(id);
    SetEmojiData();
}

void ChatPanelView::SetChatData() {
    for (int i = 0; i < static_cast<int>(chatInfos.size()); ++i)
        if (chatInfos[i]) chatInfos[i]->InitChatMessage(i);
}

void ChatPanelView::SetEmojiData() {
    for (int i = 0; i < static_cast<int>(emojiInfos.size()); ++i)
        if (emojiInfos[i]) emojiInfos[i]->InitEmojiMessage(i);
}

}  // namespace Kovra::Verivi
