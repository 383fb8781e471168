#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "board/views/MessageFadeInOut.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kovra::Verivi {

// The centre message: shown for its wait time, then gone half a second later.
class CentreMessageView : public MessageFadeInOut {
public:
    static constexpr float FADE_TIME = 0.5f;
    Engine::Ref<Engine::Text> messageText;
    void Show(const std::string& message, float waitTime) override;

protected:
    void Update() override;

private:
    float left_ = 0.0f;
};

}  // namespace Kovra::Verivi
