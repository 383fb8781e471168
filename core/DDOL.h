#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace Kovra::Verivi {

// Keeps the first object of each name alive across scene loads; every later copy of that name (the
// one in a scene loaded again) is removed before any of its components does anything.
class DDOL : public Engine::Component {
public:
    // Names kept alive so far in this process; never cleared, so a name stays taken even after its
    // object was destroyed by other code.
    static std::vector<std::string>& objs();

    // First in every creation pass, so a copy goes before its other components wake.
    int ExecutionOrder() const override { return -(1 << 30); }

protected:
    void Awake() override;
};

}  // namespace Kovra::Verivi
