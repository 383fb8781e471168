/*
 * Puts a CoinCollectAnimation on the given holder and sets its picture, middle point, timing and
 * look. The end point is left unset here, so the code that uses the flight has to supply it.
 */
#include "engine/object/GameObject.h"
#include "menus/HomeScreenParts.h"
#include "menus/anim/AnimationLibrary.h"
#include "menus/art/MenuParts.h"

namespace Kovra::Verivi::HomeScreenParts {

CoinCollectAnimation* CurrencyFlight(Engine::RectTransform* holder, Engine::Transform* mid, Engine::SpritePtr icon) {
    Engine::RectTransform* node = MenuParts::Node("FlyingIcon", holder, {90, 90});
    MenuParts::Picture(node, std::move(icon));
    // Hidden because this node is the picture to copy, not something to show at rest.
    node->gameObject()->SetActive(false);
    auto* flight = holder->gameObject()->AddComponent<CoinCollectAnimation>();
    flight->collectImage = Engine::Ref<Engine::UI::Image>(node->gameObject()->GetComponent<Engine::UI::Image>());
    flight->midPos = Engine::Ref<Engine::Transform>(mid);
    flight->speed = 1.2f;
    flight->interval = 0.04f;
    // Screen pixels: the paths spread over a good part of a popup's card.
    flight->radius = 260.0f;
    flight->moveCurve = AnimationLibrary::Curve("smoothstep");
    flight->scaleCurve = AnimationLibrary::Curve("linear");
    flight->startScale = {1.2f, 1.2f, 1};
    flight->endScale = {0.6f, 0.6f, 1};
    // Both colour keys are white, so just the opacity changes, from 1 at the start to 0.8 at the
    // end.
    flight->colorOverLifetime.SetKeys({{Engine::Color::white(), 0.0f}, {Engine::Color::white(), 1.0f}}, {{1.0f, 0.0f}, {0.8f, 1.0f}});
    return flight;
}

}  // namespace Kovra::Verivi::HomeScreenParts
