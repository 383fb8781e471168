/*
 * Drives remote configuration through an asynchronous chain: Init registers the defaults, then
 * fetches; OnFetchDone records the outcome and starts ActivateRoutine, which hands the texts to
 * the sections. The callbacks hold a Ref to the manager and test it, since the object may be gone
 * when they run. isRemoteDataFetched gates both a repeated Init and the hand-out after activation,
 * while isRemoteDataLoaded tells that a hand-out has finished. HandOutDefaults reaches the
 * sections without the service.
 */
#include "core/net/FirebaseRemoteConfigManager.h"

#include <chrono>
#include <ctime>
#include <exception>

#include "core/Logger.h"
#include "core/net/ServiceAddress.h"
#include "engine/routine/Waits.h"

namespace Kovra::Verivi {

namespace {

std::string FormatUtc(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm tm{};
    // gmtime_r fills the caller's struct, not a shared static one. The text is 19 characters, as
    // in 1970-01-01 00:00:00, so the buffer has room to spare.
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

}  // namespace

void FirebaseRemoteConfigManager::Awake() {
    if (!Instance) Instance = Engine::Ref<FirebaseRemoteConfigManager>(this);
}

void FirebaseRemoteConfigManager::Start() { Init(); }

Platform::RemoteConfigClient& FirebaseRemoteConfigManager::Service() {
    // Built on first use, so a service given through SetService before then is the one used.
    if (!service_) service_ = std::make_shared<Platform::RemoteConfigClient>(ServiceAddress::BaseUrl());
    return *service_;
}

void FirebaseRemoteConfigManager::Init() {
    // Only a completed fetch blocks another attempt; after a failed or cancelled one, Init can be
    // called again.
    if (isRemoteDataFetched) return;
    isRemoteDataLoaded = false;

    std::map<std::string, std::string> defaults;
    for (const auto& ref : baseConfigList) {
        // Destroyed sections are skipped. Two sections with the same lower-case key share one
        // entry, and the later default wins.
        if (auto* section = ref.get()) defaults[section->Key()] = section->GetDefaultString();
    }
    Engine::Ref<FirebaseRemoteConfigManager> self(this);
    Service().SetDefaultsAsync(std::move(defaults), [self] {
        auto* manager = self.get();
        if (manager == nullptr) return;
        Logger::Log("RemoteConfig configured and ready!");
        Logger::Log("Fetching data...");
        // The fetch is started from inside the callback so that it follows the registration of the
        // defaults.
        manager->Service().FetchAsync(std::chrono::seconds(0), [self](Platform::RemoteConfigFetchOutcome outcome) {
            if (auto* m = self.get()) m->OnFetchDone(outcome);
        });
    });
}

void FirebaseRemoteConfigManager::OnFetchDone(Platform::RemoteConfigFetchOutcome outcome) {
    using Platform::RemoteConfigFetchOutcome;
    if (outcome == RemoteConfigFetchOutcome::Cancelled) {
        Logger::Log("Fetch canceled.");
    } else if (outcome == RemoteConfigFetchOutcome::Faulted) {
        Logger::Log("Fetch encountered an error.");
    } else if (outcome == RemoteConfigFetchOutcome::Completed) {
        // Set before the activation starts, because ActivateRoutine reads it to decide whether to
        // hand out.
        isRemoteDataFetched = true;
        Logger::Log("Fetch completed successfully!");
    }

    const auto& info = Service().Info();
    // Activation starts for each of the three statuses. Success sets no task status here;
    // COMPLETED is written when the activation answers.
    switch (info.lastFetchStatus) {
        case Platform::RemoteConfigLastFetchStatus::Pending:
            remoteConfigFetchTaskStatus = RemoteConfigFetchTaskStatus::PENDING;
            StartCoroutine(ActivateRoutine());
            Logger::Log("Latest Fetch call still pending.");
            break;
        case Platform::RemoteConfigLastFetchStatus::Failure:
            remoteConfigFetchTaskStatus = RemoteConfigFetchTaskStatus::ERROR;
            StartCoroutine(ActivateRoutine());
            if (info.lastFetchFailureReason == Platform::RemoteConfigFetchFailureReason::Throttled) {
                Logger::Log("Fetch throttled until " + FormatUtc(info.throttledEndTime));
            } else if (info.lastFetchFailureReason == Platform::RemoteConfigFetchFailureReason::Error) {
                Logger::Log("Fetch failed for unknown reason");
            }
            break;
        case Platform::RemoteConfigLastFetchStatus::Success:
            StartCoroutine(ActivateRoutine());
            break;
    }
}

Engine::Routine FirebaseRemoteConfigManager::ActivateRoutine() {
    // Both results are shared with the callback, which may run after this routine and its locals
    // are gone.
    auto finished = std::make_shared<bool>(false);
    auto failure = std::make_shared<std::optional<std::string>>();
    Engine::Ref<FirebaseRemoteConfigManager> self(this);
    Service().ActivateAsync([self, finished, failure](std::optional<std::string> exception) {
        if (auto* m = self.get()) m->remoteConfigFetchTaskStatus = RemoteConfigFetchTaskStatus::COMPLETED;
        *failure = std::move(exception);
        *finished = true;
    });
    while (!*finished) co_await Engine::NextFrame{};
    // Without a completed fetch nothing is handed out, and isRemoteDataLoaded stays as it was
    // until HandOutDefaults or a later attempt sets it.
    if (isRemoteDataFetched) HandOut();
    // An activation error is only logged; it does not hold back the hand-out above.
    if (*failure) Logger::Log(**failure);
}

void FirebaseRemoteConfigManager::HandOut() {
    auto& service = Service();
    // Capturing the service by reference is enough, as the function is used only during this call.
    HandOut([&service](BaseConfig& section) { return service.GetValue(section.Key()); });
}

void FirebaseRemoteConfigManager::HandOutDefaults() {
    HandOut([](BaseConfig& section) { return section.GetDefaultString(); });
}

void FirebaseRemoteConfigManager::HandOut(const std::function<std::string(BaseConfig&)>& textOf) {
    for (const auto& ref : baseConfigList) {
        auto* section = ref.get();
        if (section == nullptr) continue;
        const std::string text = textOf(*section);
        // One section that throws must not keep the later ones (the update gate among them) from
        // their texts.
        try {
            section->Init(text);
        } catch (const std::exception& e) {
            Logger::LogError(section->remoteConfingID + ": " + e.what());
        }
        if (isDubugRemoteString) Logger::Log("<color=cyan>" + text + "</color>");
    }
    // Set after the loop, so on the first hand-out a reader that sees true knows each live section
    // has had its Init call, even one that threw. An empty list also counts as loaded.
    isRemoteDataLoaded = true;
}

}  // namespace Kovra::Verivi
