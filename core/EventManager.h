/*
 * Passes notices from the code that changes shared state to the code that shows or uses it. Each
 * notice pairs a static event, to which listeners subscribe, with a Raise function that forwards
 * to it. Since most notices carry no value, listeners read the new state from its owner, so the
 * state has to be changed before the event is raised. DataManager does this for rewards and for
 * its ticker.
 */
#pragma once

#include <functional>

#include "engine/object/HubEvent.h"

namespace Kovra::Verivi {

// The static hub through which views and managers learn that shared state changed, without holding
// references to whoever changed it. Every event but the home page change and the time tick carries
// no argument. The lists live for the whole run and survive scene loads.
class EventManager {
public:
    // There is no state per object, so creating one is ruled out; everything is reached through
    // the class name.
    EventManager() = delete;

    using OnDisconnectFromServer = std::function<void()>;
    using OnUpdatePlayerData = std::function<void()>;
    using OnStrikerPanelUpdate = std::function<void()>;
    using OnPucksPanelUpdate = std::function<void()>;
    using OnHomePanelUpdate = std::function<void()>;
    using OnGameOverPanelUpdate = std::function<void()>;
    using OnHomePageUpdate = std::function<void(int)>;
    using OnGameplaySpriteUpdate = std::function<void()>;
    using OnMatchFound = std::function<void()>;
    using OnTimeTick = std::function<void(int)>;
    using OnStrikerSpriteUpdate = std::function<void()>;
    using OnPuckSpriteUpdate = std::function<void()>;
    using OnGemsUpdated = std::function<void()>;
    using OnProfilePicReceived = std::function<void()>;
    using OnVeriviPassPointChange = std::function<void()>;
    using OnVeriviPassRewardClaimed = std::function<void()>;
    using OnDailyTaskStateChange = std::function<void()>;

    // An inline static member has one definition for the whole program, so all sources that
    // include this header share the same lists.
    static inline Engine::HubEvent<> onDisconnectFromServer;
    // DataManager raises this once for each outermost reward, before it saves: the record in
    // memory is already new while the stored text may still be old.
    static inline Engine::HubEvent<> onUpdatePlayerData;
    static inline Engine::HubEvent<> onStrikerPanelUpdate;
    static inline Engine::HubEvent<> onPucksPanelUpdate;
    static inline Engine::HubEvent<> onHomePanelUpdate;
    static inline Engine::HubEvent<> onGameOverPanelUpdate;
    // The index of the home page now selected.
    static inline Engine::HubEvent<int> onHomePageUpdate;
    static inline Engine::HubEvent<> onGameplaySpriteUpdate;
    static inline Engine::HubEvent<> onMatchFound;
    // Ticks counted since the one-second ticker last started.
    static inline Engine::HubEvent<int> onTimeTick;
    static inline Engine::HubEvent<> onStrikerSpriteUpdate;
    static inline Engine::HubEvent<> onPuckASpriteUpdate;
    // DataManager raises this for gems given through AddReward, not through AddAnyReward, and
    // before the reward's onUpdatePlayerData. A gem display that must follow both has to listen to
    // that event too.
    static inline Engine::HubEvent<> onGemsUpdated;
    static inline Engine::HubEvent<> onProfilePicReceived;
    static inline Engine::HubEvent<> onVeriviPassPointChange;
    static inline Engine::HubEvent<> onVeriviPassRewardClaimed;
    static inline Engine::HubEvent<> onDailyTaskStateChange;

    static void RaiseOnDisconnectFromServer() { onDisconnectFromServer.Raise(); }
    static void RaiseOnUpdatePlayerData() { onUpdatePlayerData.Raise(); }
    static void RaiseOnStrikerPanelUpdate() { onStrikerPanelUpdate.Raise(); }
    static void RaiseOnPucksPanelUpdate() { onPucksPanelUpdate.Raise(); }
    static void RaiseOnHomePanelUpdate() { onHomePanelUpdate.Raise(); }
    static void RaiseOnGameOverPanelUpdate() { onGameOverPanelUpdate.Raise(); }
    // The index is passed on as given, with no range check here.
    static void RaiseOnHomePageUpdate(int page) { onHomePageUpdate.Raise(page); }
    static void RaiseOnGameplaySpriteUpdate() { onGameplaySpriteUpdate.Raise(); }
    static void RaiseOnMatchFound() { onMatchFound.Raise(); }
    // The number is a running count and can jump by more than one after the application was in the
    // background, so listeners should work from its value, not from how often they are called.
    static void RaiseOnTimeTick(int ticks) { onTimeTick.Raise(ticks); }
    static void RaiseOnStrikerSpriteUpdate() { onStrikerSpriteUpdate.Raise(); }
    static void RaiseOnPuckSpriteUpdate() { onPuckASpriteUpdate.Raise(); }
    static void RaiseOnGemsUpdated() { onGemsUpdated.Raise(); }
    static void RaiseOnProfilePicReceived() { onProfilePicReceived.Raise(); }
    static void RaiseOnVeriviPassPointChange() { onVeriviPassPointChange.Raise(); }
    static void RaiseOnVeriviPassRewardClaimed() { onVeriviPassRewardClaimed.Raise(); }
    static void RaiseOnDailyTaskStateChange() { onDailyTaskStateChange.Raise(); }
};

}  // namespace Kovra::Verivi
