#pragma once

#include <string>

#include "board/views/GameplayUIManager.h"
#include "engine/object/Ref.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kovra::Verivi {

// The in-match banner with a title and a text, shown for 2 s of real time.
class InGameBannerView : public PanelInGameMessageView {
public:
    static constexpr float SHOW_TIME = 2.0f;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> bodyText;
    void Show(const std::string& title, const std::string& text) override;

protected:
    void Update() override;

private:
    float left_ = 0.0f;
};

}  // namespace Kovra::Verivi
