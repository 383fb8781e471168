#pragma once

#include <optional>
#include <string>

#include "core/VeriviGame.h"

namespace Kovra::Verivi {

// What the player records read of the scene flow's manager; the scene flow provides it.
class IGameManager {
public:
    virtual ~IGameManager() = default;
    // The variant in play or chosen for the next match; none before a variant is chosen.
    virtual std::optional<VeriviGame> CurrentVeriviGame() const = 0;

    // Set by the scene flow's manager while it lives.
    static inline IGameManager* Instance = nullptr;
};

// What the player records read of the account log-in; the account Part provides it.
class IPlayerAccount {
public:
    virtual ~IPlayerAccount() = default;
    // The cloud account's player id; empty before log-in.
    virtual std::string PlayFabId() const = 0;
    virtual bool IsSocialLoggedIn() const = 0;
    virtual std::string SocialUserName() const = 0;

    static inline IPlayerAccount* Instance = nullptr;
};

}  // namespace Kovra::Verivi
