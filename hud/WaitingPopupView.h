#pragma once

#include <string>

#include "board/views/GameplayUIManager.h"
#include "engine/object/Ref.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kovra::Verivi {

// The popup that waits for a dropped player: shown and hidden with its object.
class WaitingPopupView : public WaitingForPlayerView {
public:
    Engine::Ref<Engine::Text> messageText;
    void ShowView(const std::string& msg) override;
    void HideView() override;
};

}  // namespace Kovra::Verivi
