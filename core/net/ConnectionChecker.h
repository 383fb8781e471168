#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "platform/http/HttpClient.h"

namespace Kovra::Verivi {

// Whether the phone reaches the internet: one GET of the small status file at a time; on success
// the response headers set the server clock.
class ConnectionChecker : public Engine::Component {
public:
    static inline Engine::Ref<ConnectionChecker> Instance;
    static constexpr float kTimeOutSeconds = 5.0f;

    // The check that is running, or nothing.
    Engine::RoutineHandle connectionCheckCoroutine;

    // Where the status file is; the default is the status file of the service host.
    std::string checkConnectionUrl;
    float timeOutSeconds = kTimeOutSeconds;

    // With a check running: isOverride false drops this request (onDone never runs); true stops
    // the running check, whose onDone never runs, and starts this one. Returns the started check's
    // number, or 0 for a dropped request.
    std::uint64_t CheckConnection(std::function<void(bool)> onDone, bool isOverride);
    // Whether the check of that number is still running; false once it answered or was replaced,
    // so a caller waiting for an answer that will never come can tell.
    bool IsCheckRunning(std::uint64_t check) const;
    static void FetchServerTime(const Platform::HttpResponse& request);

    bool IsChecking() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine CheckRoutine(std::function<void(bool)> onDone);

    std::unique_ptr<Platform::HttpClient> http_ = std::make_unique<Platform::HttpClient>();
    Platform::HttpRequestId request_ = 0;
    std::uint64_t runningCheck_ = 0;
    std::uint64_t lastCheck_ = 0;
};

}  // namespace Kovra::Verivi
