/*
 * Holds colour constants for the lobby and a template that wraps a raw pointer in a Ref, its type
 * deduced from the argument.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi::LobbyParts {

// The colours both lobby screens share.
inline constexpr Engine::Color kGold{1.0f, 0.86f, 0.35f, 1.0f};
inline constexpr Engine::Color kPale{0.92f, 0.95f, 1.0f, 1.0f};
inline constexpr Engine::Color kBackColor{0.85f, 0.27f, 0.3f, 1.0f};

template <class T>
Engine::Ref<T> RefOf(T* object) {
    return Engine::Ref<T>(object);
}

}  // namespace Kovra::Verivi::LobbyParts
