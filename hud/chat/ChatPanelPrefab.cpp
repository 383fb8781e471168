/*
 * Builds the quick-chat panel and the button that goes with it, as objects made in code.
 * CreateChatPanel puts a card on a full-screen backdrop, with a close button, a message column and
 * an emote grid, and gives ChatPanelView the references and the builders it fills both lists with
 * at Init. Both the panel and the button are returned switched off, and the button has no click
 * action yet.
 */
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/HudParts.h"
#include "hud/chat/ChatArt.h"
#include "hud/chat/ChatPanelView.h"
#include "hud/chat/ChatPrefabs.h"
#include "menus/anim/AnimationLibrary.h"

namespace Prefabs {

namespace {

using namespace Kovra::Verivi;
using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;
using HudParts::Flat;
using HudParts::Label;
using HudParts::Node;

constexpr float kCardWidth = 980.0f;
constexpr float kCardHeight = 1240.0f;
constexpr float kCardY = -180.0f;
constexpr float kRowWidth = 440.0f;
constexpr float kRowHeight = 60.0f;
constexpr float kCell = 132.0f;
// Measured from the card's centre: 620 - 130 = 490, the top edge shared by both lists.
constexpr float kListTop = kCardHeight * 0.5f - 130.0f;
const Color kCardColour{0.23f, 0.14f, 0.07f, 1};
const Color kRowColour{0.98f, 0.93f, 0.8f, 1};
const Color kInk{0.3f, 0.17f, 0.05f, 1};

// Makes a node a button that calls `send` on its info component. The handler holds a Ref and tests
// it at each tap, so an emptied Ref makes the tap do nothing.
template <class Info, class Bind>
Engine::Button* Tappable(RectTransform* node, Info* info, Bind send) {
    auto* button = node->gameObject()->AddComponent<Engine::Button>();
    const Engine::Ref<Info> self(info);
    button->onClick.Add([self, send] {
        if (self) (self.get()->*send)();
    });
    return button;
}

// The row's `chatView` is still unset here; ChatPanelView sets it after making the row, and until
// then a tap sends nothing.
Engine::GameObject* MessageRow(Engine::Transform* parent) {
    RectTransform* node = Node("ChatInfo", parent, {kRowWidth, kRowHeight});
    Flat(node, kRowColour, true, ChatArt::Card(HudParts::Art(), static_cast<int>(kRowWidth), static_cast<int>(kRowHeight), 22));
    auto* row = node->gameObject()->AddComponent<ChatInfo>();
    row->textMessage = Label("Text", node, {kRowWidth - 40, kRowHeight}, {0, 0}, 34, kInk, Engine::TextAnchor::MiddleLeft);
    // The row's height is fixed, so a message has to stay on one line.
    row->textMessage->wrap = false;
    Tappable(node, row, &ChatInfo::OnSendChat);
    return node->gameObject();
}

Engine::GameObject* EmojiCell(Engine::Transform* parent) {
    RectTransform* node = Node("EmojiInfo", parent, {kCell, kCell});
    Flat(node, {1, 1, 1, 0.1f}, true, ChatArt::Card(HudParts::Art(), static_cast<int>(kCell), static_cast<int>(kCell), 30));
    auto* cell = node->gameObject()->AddComponent<EmojiInfo>();
    cell->emojiImage = Flat(Node("Emoji", node, {kCell - 22, kCell - 22}), Color::white());
    Tappable(node, cell, &EmojiInfo::OnSendEmoji);
    return node->gameObject();
}

// A column grown downwards from its top edge.
RectTransform* TopAnchored(const char* name, Engine::Transform* parent, Vector2 size, Vector2 top) {
    RectTransform* node = Node(name, parent, size);
    node->setPivot({0.5f, 1.0f});
    node->setAnchoredPosition(top);
    return node;
}

}  // namespace

ChatPanelView* CreateChatPanel(Engine::Transform* parent) {
    Engine::ArtKit* art = HudParts::Art();
    RectTransform* root = HudParts::Stretched("ChatPanel", parent);
    // The backdrop takes the hits, so nothing on the board reacts under the open panel.
    Flat(root, {0, 0, 0, 0.45f}, true);
    // ChatPanelView looks this group up on its own object to hide the panel during the layout pass
    // and to bring it back afterwards.
    root->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* view = root->gameObject()->AddComponent<ChatPanelView>();

    RectTransform* card = Node("Content", root, {kCardWidth, kCardHeight}, {0, kCardY});
    Flat(card, kCardColour, true, ChatArt::Card(art, static_cast<int>(kCardWidth), static_cast<int>(kCardHeight), 46));
    card->gameObject()->AddComponent<Engine::CanvasGroup>();
    Label("Title", card, {600, 90}, {0, kCardHeight * 0.5f - 62}, 56, {1, 0.86f, 0.45f, 1})->text = "Quick Chat";

    RectTransform* close = Node("Close", card, {92, 92}, {kCardWidth * 0.5f - 70, kCardHeight * 0.5f - 62});
    Flat(close, Color::white(), true, ChatArt::Cross(art, 92));
    const Engine::Ref<ChatPanelView> self(view);
    close->gameObject()->AddComponent<Engine::Button>()->onClick.Add([self] {
        if (self) self->OnClose();
    });

    // Spans x -450 to -10 in the card. The height starts at 0 and comes from the fitter: 10 rows
    // take 10 * 60 + 9 * 8 = 672. Sixteen rows (1080) still fit in the 1110 between the list's top
    // and the card's bottom edge; seventeen do not.
    RectTransform* messages = TopAnchored("Messages", card, {kRowWidth, 0}, {-kCardWidth * 0.5f + 40 + kRowWidth * 0.5f, kListTop});
    auto* column = messages->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    column->spacing = 8;
    // Rows keep the size MessageRow gave them; the column only places them.
    column->childControlWidth = false;
    column->childControlHeight = false;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    column->childAlignment = Engine::TextAnchor::UpperCenter;
    // Column and fitter stay off until ChatPanelView's LayoutPass enables them and forces one
    // rebuild, by which time the rows exist.
    column->setEnabled(false);
    auto* fitter = messages->gameObject()->AddComponent<Engine::ContentSizeFitter>();
    fitter->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    fitter->setEnabled(false);

    // Three cells and two gaps make 424, so the grid spans x 26 to 450, clear of the message
    // column. Its height is set for four rows; a 13th emote starts a fifth row below that.
    const float gridWidth = 3 * kCell + 2 * 14;
    RectTransform* emojis = TopAnchored("Emojis", card, {gridWidth, 4 * kCell + 3 * 14}, {kCardWidth * 0.5f - 40 - gridWidth * 0.5f, kListTop});
    auto* grid = emojis->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->cellSize = {kCell, kCell};
    grid->spacing = {14, 14};
    grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;

    view->rowTemplate = MessageRow;
    view->cellTemplate = EmojiCell;
    view->chatParent = messages;
    view->emojiParent = emojis;
    view->layoutRect = column;
    view->contentFitter = fitter;
    // The whole card, not one list, so the forced rebuild in LayoutPass reaches both the column
    // and the grid.
    view->rect = card;

    auto* popup = root->gameObject()->AddComponent<PopUpAnimation>();
    popup->objectContent = card->gameObject();
    popup->objectContentDefaultPos = {0, -1500, 0};
    // Has to match the position the card was built at, since this is where the slide from y -1500
    // comes to rest.
    popup->objectCenterPos = {0, kCardY, 0};
    popup->objectContentHidePos = {0, -1500, 0};
    popup->animationTime = 0.35f;
    popup->curveMovement = AnimationLibrary::Curve("smoothstep");
    // Flat at 1 from start to end, so the card keeps its size while it slides.
    popup->curveScale = Engine::AnimationCurve{{0, 1, 0, 0}, {1, 1, 0, 0}};
    popup->curveAlpha = AnimationLibrary::Curve("linear");
    view->popUpAnimation = popup;
    // Init brings the panel up for its layout pass, and LayoutPass hides it again.
    root->gameObject()->SetActive(false);
    return view;
}

Engine::Button* CreateChatButton(Engine::Transform* parent, Vector2 at) {
    RectTransform* node = Node("ChatButton", parent, {150, 150}, at);
    // A white tint leaves the face's painted colours as they are.
    Flat(node, Color::white(), true, ChatArt::ButtonFace(HudParts::Art(), 150));
    auto* button = node->gameObject()->AddComponent<Engine::Button>();
    node->gameObject()->SetActive(false);
    return button;
}

}  // namespace Prefabs
