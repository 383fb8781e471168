#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "menus/view/BaseView.h"

// A banner that waits, fades in, stays and fades out, then hides itself through its view, on game
// time.
class DeactiveObject : public Kovra::Verivi::BaseView {
public:
    // Seconds the banner stays fully shown.
    float timeToDeactivate = 1.0f;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Text> messageToSet;
    // Seconds before the fade-in; set by each show.
    float startWaitTime = 0.0f;

    using BaseView::ShowView;
    void ShowView(float waitTime, const std::string& message);

private:
    void SetAlpha(float alpha);
    Engine::Routine Banner();
};
