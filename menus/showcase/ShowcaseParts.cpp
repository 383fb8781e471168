/*
 * Places titled cards on the showcase grid and forwards button building to MenuParts with the
 * stage's art.
 */
#include "menus/showcase/ShowcaseParts.h"

#include "engine/object/GameObject.h"

namespace Kovra::Verivi::Showcase {

Engine::RectTransform* Card(Stage& stage, int column, int row, const std::string& title) {
    // Columns 0 to 2 give x -350, 0 and 350; rows 0 to 5 give y 690 down to -460. Steps of 350 by
    // 230 leave gaps of 30 and 20 between cards.
    const Engine::Vector2 at{(static_cast<float>(column) - 1.0f) * 350.0f, 690.0f - static_cast<float>(row) * 230.0f};
    Engine::RectTransform* card = Node(title, stage.cards, {CARD_WIDTH, CARD_HEIGHT}, at);
    const Engine::Color fill{0.13f, 0.18f, 0.3f, 0.96f};
    Painted(card, stage.art.Card(static_cast<int>(CARD_WIDTH), static_cast<int>(CARD_HEIGHT), fill, {0.3f, 0.4f, 0.62f, 1}), fill);
    Label("Title", card, title, {CARD_WIDTH - 20, 40}, {0, -CARD_HEIGHT * 0.5f + 26}, 22, {0.7f, 0.8f, 1.0f, 1});
    return card;
}

Engine::Button* PillButton(Stage& stage, const std::string& name, Engine::Transform* parent, const std::string& text,
                           Engine::Vector2 size, Engine::Vector2 at, Engine::Color color) {
    return MenuParts::PillButton(stage.art, name, parent, text, size, at, color);
}

}  // namespace Kovra::Verivi::Showcase
