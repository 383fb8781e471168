#pragma once

#include "engine/object/Binding.h"

namespace Kovra::Verivi {

// What one section of remote configuration hands to the feature that owns its values: the feature
// implements it for each section it takes (by the section's class) and binds it here while it
// lives. A section whose feature is absent keeps its record and hands it to nobody; the feature,
// once built, binds before the next hand-out.
template <class Section>
class IRemoteConfigReceiver {
public:
    virtual ~IRemoteConfigReceiver() = default;

    // The section has just read a new value; its kept record holds it.
    virtual void OnRemoteConfig(const Section& section) = 0;

    static inline Engine::Binding<IRemoteConfigReceiver> Instance;

    // Hands the section to its bound receiver, if any.
    static void HandOn(const Section& section) {
        if (IRemoteConfigReceiver* receiver = Instance.get()) receiver->OnRemoteConfig(section);
    }
};

}  // namespace Kovra::Verivi
