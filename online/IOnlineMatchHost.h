#pragma once

#include <functional>
#include <string>

#include "core/VeriviGame.h"
#include "engine/object/Binding.h"

namespace Kovra::Verivi {

// What the room layer asks of the scene flow above it while it brings a room match in: the match
// scene's load, the match start, the friend's match settings, the online-looking computer match,
// and the menus' messages. The scene flow's manager implements it and binds itself here while it
// lives.
class IOnlineMatchHost {
public:
    virtual ~IOnlineMatchHost() = default;

    // Loads the match scene; `onLoaded` runs once it is there. The loading bar stays unless
    // `canHideLoading`.
    virtual void LoadGameplaySceneForOnline(std::function<void()> onLoaded, bool canHideLoading) = 0;
    // Charges the entry fee and starts the room match.
    virtual void StartGame() = 0;
    // Selects the friend's variant and room and shows the matchmaking screen without its way back.
    virtual void SetFriendlyMatchData(VeriviGame veriviGame, int roomId) = 0;
    // The online-looking match against the computer, from the matchmaking screen.
    virtual void StartFakeAIGame() = 0;
    // The one-button message box, over whatever shows (the busy overlay goes).
    virtual void ShowMessage(const std::string& title, const std::string& message) = 0;
    // Back to the menus, which then show "Match Cancelled!" with `reason`.
    virtual void CancelMatch(const std::string& reason) = 0;

    static inline Engine::Binding<IOnlineMatchHost> Instance;
};

}  // namespace Kovra::Verivi
