#pragma once

#include <functional>
#include <string>

#include "engine/object/Component.h"

namespace Kovra::Verivi {

// The innings-change banner: the first innings' score, the target and what this phone's side needs,
// with a count-down. `onComplete` runs once, when the count-down has ended and the banner has
// started to close; the second innings starts from it.
class CricketTargetAnimation : public Engine::Component {
public:
    virtual void StartTargetAnimation(std::function<void()> onComplete, int target, const std::string& finalScore) = 0;
};

}  // namespace Kovra::Verivi
