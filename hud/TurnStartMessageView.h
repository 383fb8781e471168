#pragma once

#include <string>

#include "board/views/GameplayUIManager.h"
#include "engine/object/Ref.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kovra::Verivi {

// The one-line message at the turn-start position.
class TurnStartMessageView : public ShortMessageView {
public:
    Engine::Ref<Engine::Text> messageText;
    void Show(const std::string& msg) override;
    void Hide() override;
};

}  // namespace Kovra::Verivi
