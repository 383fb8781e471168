#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi {

// The parts a striker or puck card shows of its item's progress.
struct ItemCardParts {
    Engine::Ref<Engine::Text> itemRarity;
    Engine::Ref<Engine::Text> numberOfCardsText;
    Engine::Ref<Engine::GameObject> progressParent;
    Engine::Ref<Engine::UI::Image> cardAmountFillImage;
    Engine::Ref<Engine::Text> currentAmountOfCards;
    Engine::Ref<Engine::Text> currentLevel;
    Engine::Ref<Engine::GameObject> epicParticleSystem;
};

}  // namespace Kovra::Verivi
