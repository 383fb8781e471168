#pragma once

#include "board/views/PlayerTeamView.h"
#include "engine/object/Ref.h"

namespace Engine {
class Text;
namespace UI {
class Image;
}  // namespace UI
}  // namespace Engine

namespace Kovra::Verivi {

// A side's panel: the side's name, its colour, its count (pocketed pucks, or points in the points
// races) and the turn-time bar of its current player, which turns red in the last quarter.
class SidePanelView : public PlayerTeamView {
public:
    static constexpr float LOW_TIME = 0.25f;  // the bar's part left from which it shows red

    Engine::Ref<Engine::UI::Image> background;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::UI::Image> colourIcon;
    Engine::Ref<Engine::GameObject> turnBar;
    Engine::Ref<Engine::UI::Image> turnFill;

    // The number the panel shows for its side.
    int ShownCount() const;

protected:
    void LateUpdate() override;
};

}  // namespace Kovra::Verivi
