#pragma once

#include "board/views/GameplayUIManager.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The match screen: shown and hidden with its object.
class MatchScreenView : public GameplayView {
public:
    void ShowView() override;
    void HideView() override;
    void UpdateScore() override;
};

}  // namespace Kovra::Verivi
