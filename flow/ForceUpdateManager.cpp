/*
 * Holds up the start-up chain until version data has arrived, then either lets it go on or shows
 * the update view. The data comes in through Init, and CheckForUpdate starts a coroutine that
 * waits for it up to a time limit before falling back to built-in values.
 */
#include "flow/ForceUpdateManager.h"

#include <utility>

#include "core/Constants.h"
#include "core/Logger.h"
#include "core/net/FirebaseRemoteConfigManager.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "menus/popups/ForceUpdateView.h"

namespace Kovra::Verivi {

void ForceUpdateManager::Awake() {
    Instance = Engine::Ref<ForceUpdateManager>(this);
    configBinding_.emplace(IRemoteConfigReceiver<ForceUpdateConfig>::Instance, *this);
}

void ForceUpdateManager::OnDestroy() {
    configBinding_.reset();
    // Cleared only if it still points here, so a newer instance that took its place is kept.
    if (Instance.get() == this) Instance = {};
}

void ForceUpdateManager::Init(const ForceUpdateData& data) {
    forceUpdateData = data;
    remoteConfigDataReceived = true;
}

void ForceUpdateManager::CheckForUpdate(std::function<void()> onComplete) {
    StartCoroutine(UpdateCheckCo(std::move(onComplete)));
}

void ForceUpdateManager::UseBuiltInData() {
    Logger::LogError("ForceUpdateManager: remote configuration did not arrive in time; the built-in defaults are used");
    // Every section, not only this gate's: the chain goes on to load the records, and a new
    // player's record must then be the authored default rather than an empty one.
    if (FirebaseRemoteConfigManager* config = FirebaseRemoteConfigManager::Instance.get()) config->HandOutDefaults();
    // Handing out the defaults may already have set the flag; this covers the case where it did
    // not, such as when there is no config manager.
    if (!remoteConfigDataReceived) Init(ForceUpdateData{});
}

// The callback is taken by value so that it lives in the coroutine across the waits.
Engine::Routine ForceUpdateManager::UpdateCheckCo(std::function<void()> onComplete) {
    const float giveUpAt = Engine::Time::realtimeSinceStartup() + remoteConfigWaitSeconds;
    while (!remoteConfigDataReceived) {
        if (Engine::Time::realtimeSinceStartup() >= giveUpAt) {
            UseBuiltInData();
            break;
        }
        co_await Engine::NextFrame{};
    }
    constexpr int version = Constants::CURRENT_BUNDLE_VERSION_CODE;
    ForceUpdateView* view = ForceUpdateView::Instance.get();
    // With version 10, a minimum of 12 stops here and onComplete is not called. A minimum of 8
    // with a latest of 12 goes to the next check, where the view receives onComplete.
    if (forceUpdateData.isSystemEnable && forceUpdateData.minimumRequiredVersion > version) {
        if (view != nullptr) view->ShowView();
        co_return;
    }
    if (forceUpdateData.isSystemEnable && forceUpdateData.latestVersion > version) {
        // Without a view the optional update is passed over, and onComplete, not yet moved away,
        // runs below.
        if (view != nullptr) {
            view->ShowView(std::move(onComplete));
            co_return;
        }
    }
    if (onComplete) onComplete();
}

}  // namespace Kovra::Verivi
