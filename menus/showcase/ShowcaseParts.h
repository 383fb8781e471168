#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "menus/art/MenuArt.h"
#include "menus/art/MenuParts.h"
#include "menus/showcase/ShowcaseDirector.h"

namespace Kovra::Verivi::Showcase {

// The developer scene under construction: its pictures, its script, and where its parts go.
struct Stage {
    MenuArt art;
    ShowcaseDirector* director = nullptr;
    Engine::RectTransform* cards = nullptr;      // the main canvas
    Engine::RectTransform* popups = nullptr;     // the canvas over the cards
    Engine::RectTransform* panels = nullptr;     // the canvas over the popups
    // The turn ring's card, which the time-left warning frames.
    Engine::RectTransform* turnRingCard = nullptr;
};

// Card grid: three columns of six rows over the upper part of the portrait screen.
inline constexpr float CARD_WIDTH = 320.0f;
inline constexpr float CARD_HEIGHT = 210.0f;

using MenuParts::Fill;
using MenuParts::Label;
using MenuParts::Node;
using MenuParts::Painted;
using MenuParts::Picture;
// A labelled card at a place of the grid (column 0..2, row 0..5 from the top); returns the card.
Engine::RectTransform* Card(Stage& stage, int column, int row, const std::string& title);
Engine::Button* PillButton(Stage& stage, const std::string& name, Engine::Transform* parent, const std::string& text,
                           Engine::Vector2 size, Engine::Vector2 at, Engine::Color color);

// The sections of the scene; the colour cards come before the timed helpers.
void BuildTransformCards(Stage& stage);
void BuildColourCards(Stage& stage);
void BuildHelperCards(Stage& stage);
void BuildWorldStrip(Stage& stage);
void BuildPopups(Stage& stage);

}  // namespace Kovra::Verivi::Showcase
