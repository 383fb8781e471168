#pragma once

#include <string>

#include "engine/object/Component.h"

namespace Kovra::Verivi {

// A message that fades in, stays `waitTime` seconds and fades out.
class MessageFadeInOut : public Engine::Component {
public:
    virtual void Show(const std::string& message, float waitTime) {
        (void)message;
        (void)waitTime;
    }
};

}  // namespace Kovra::Verivi
