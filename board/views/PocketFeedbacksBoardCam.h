#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The board feedback of a drop: camera nudges, border glows, vibration.
class PocketFeedbacksBoardCam : public Engine::Component {
public:
    static inline Engine::Ref<PocketFeedbacksBoardCam> Instance;
    virtual void PlayDueFeedback() = 0;
    virtual void PlayFourFeedback() = 0;
    virtual void MultiplierVibration(int index) = 0;
    virtual void SimpleVibration() = 0;
    // The board border glows in the failed-cover colour.
    virtual void KingCoverFailBoardGlow() {}
};

}  // namespace Kovra::Verivi
