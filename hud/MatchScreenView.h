#pragma once

#include "board/views/GameplayUIManager.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

class AimAssistView;

// The match screen: shown and hidden with its object.
class MatchScreenView : public GameplayView {
public:
    Engine::Ref<AimAssistView> aimAssistView;

    void ShowView() override;
    void HideView() override;
    void UpdateScore() override;
    // The buttons of online-looking matches show only there.
    void Init();
};

}  // namespace Kovra::Verivi
