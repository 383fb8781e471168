#pragma once

#include <string>

#include "board/views/GameplayUIManager.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kovra::Verivi {

// The in-match banner with a title and a text, shown for `waitTime` seconds of real time from each
// call: a second banner inside that time replaces the texts, and the first call's time still ends
// the showing.
class InGameBannerView : public PanelInGameMessageView {
public:
    static constexpr float SHOW_TIME = 2.0f;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> bodyText;
    float waitTime = SHOW_TIME;

    void Show(const std::string& title, const std::string& text) override;

private:
    Engine::Routine HideAfter(float seconds);
};

}  // namespace Kovra::Verivi
