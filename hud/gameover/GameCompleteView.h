#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The winner banner the feedback queue opens when a match ends: "You Win", "You Lose" with the
// winner's line, or between two people on one phone the winner's name; it fades in.
class GameCompleteView : public BaseView {
public:
    // Seconds of the fade-in.
    float inSpeed = 0.5f;
    Engine::Ref<Engine::UI::Image> imageTextBg;
    Engine::Ref<Engine::GameObject> winImage;
    Engine::Ref<Engine::GameObject> loseImage;
    Engine::Ref<Engine::Text> textWinOrLosseText;
    // The winner's line of a loss; its parent is hidden on a win.
    Engine::Ref<Engine::Text> textOpponentName;
    Engine::Color winColor{0.16f, 0.55f, 0.3f, 0.95f};
    Engine::Color loseColor{0.6f, 0.14f, 0.16f, 0.95f};
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::GameObject> goParticles1;
    Engine::Ref<Engine::GameObject> goParticles2;

    // `opponentName` is the winner's name.
    void ShowView(bool isMyTeamWin, const std::string& opponentName);
    // The same banner without names.
    void ShowViewTutorial(bool win);
    void ShowView() override { BaseView::ShowView(); }
    void HideView() override;

private:
    void Effects(bool on);
    void Look(bool win);
    void FadeIn();
    Engine::Routine Fade();
    Engine::RoutineHandle fade_;
};

}  // namespace Kovra::Verivi
