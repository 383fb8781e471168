#pragma once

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

    // Where the status file is; the default is ServerContants::CHECK_CONNECTION.
    std::string checkConnectionUrl;
    float timeOutSeconds = kTimeOutSeconds;

    // With a check running: isOverride false drops this request (onDone never runs); true stops
    // the running check, whose onDone never runs, and starts this one.
    void CheckConnection(std::function<void(bool)> onDone, bool isOverride);
    static void FetchServerTime(const Platform::HttpResponse& request);

    bool IsChecking() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine CheckRoutine(std::function<void(bool)> onDone);

    std::unique_ptr<Platform::HttpClient> http_ = std::make_unique<Platform::HttpClient>();
    Platform::HttpRequestId request_ = 0;
};

}  // namespace Kovra::Verivi
