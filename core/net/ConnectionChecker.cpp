/*
 * Runs one connectivity request at a time as a coroutine that waits, frame by frame, on a result
 * filled in by the HTTP callback. CheckConnection numbers each check, so a caller can later ask
 * IsCheckRunning about its own. The request id, coroutine handle and running number describe the
 * same check and have to change together.
 */
#include "core/net/ConnectionChecker.h"

#include <chrono>
#include <map>

#include "core/CustomTimer.h"
#include "core/Logger.h"
#include "core/net/ServiceAddress.h"
#include "engine/routine/Waits.h"

namespace Kovra::Verivi {

void ConnectionChecker::Awake() {
    // The first live instance keeps the slot; a later one does not replace it.
    if (!Instance) Instance = Engine::Ref<ConnectionChecker>(this);
    if (checkConnectionUrl.empty()) checkConnectionUrl = ServiceAddress::CheckConnectionUrl();
}

void ConnectionChecker::OnDestroy() {
    if (request_ != 0) http_->Cancel(request_);
    request_ = 0;
}

bool ConnectionChecker::IsChecking() const { return connectionCheckCoroutine.IsRunning(); }

bool ConnectionChecker::IsCheckRunning(std::uint64_t check) const {
    // Numbers start at 1, so 0 can stand for no check and never matches.
    return check != 0 && check == runningCheck_ && IsChecking();
}

std::uint64_t ConnectionChecker::CheckConnection(std::function<void(bool)> onDone, bool isOverride) {
    if (IsChecking()) {
        if (!isOverride) return 0;
        StopCoroutine(connectionCheckCoroutine);
        // The stopped check's transfer must not answer into the next one.
        if (request_ != 0) http_->Cancel(request_);
        request_ = 0;
        connectionCheckCoroutine = {};
    }
    // A new number retires the old one: if check 1 is overridden by check 2, IsCheckRunning(1) is
    // false from here on.
    runningCheck_ = ++lastCheck_;
    connectionCheckCoroutine = StartCoroutine(CheckRoutine(std::move(onDone)));
    return connectionCheckCoroutine.IsRunning() ? runningCheck_ : 0;
}

void ConnectionChecker::FetchServerTime(const Platform::HttpResponse& request) {
    std::map<std::string, std::string> headers;
    // The first value of a repeated header, as the clock reads one value per name.
    for (const auto& [name, value] : request.headers.All()) headers.emplace(name, value);
    CustomTimer::SetCustomTimerData(headers);
}

Engine::Routine ConnectionChecker::CheckRoutine(std::function<void(bool)> onDone) {
    struct Result {
        bool finished = false;
        Platform::HttpResponse response;
    };
    // Shared between the routine and the HTTP callback, so a callback that arrives after the
    // routine was stopped still writes to live memory.
    auto result = std::make_shared<Result>();
    // Whole milliseconds: the default of 5.0 seconds becomes 5000.
    const auto timeout = std::chrono::milliseconds(static_cast<long long>(timeOutSeconds * 1000.0f));
    request_ = http_->Get(checkConnectionUrl, timeout, [result](const Platform::HttpResponse& response) {
        result->response = response;
        result->finished = true;
    });
    while (!result->finished) co_await Engine::NextFrame{};
    // The transfer has ended, so its id is forgotten and OnDestroy or an override will not cancel
    // it.
    request_ = 0;
    // Cleared before the answer goes out, so a caller may start its next check from inside onDone.
    connectionCheckCoroutine = {};
    runningCheck_ = 0;
    // Only a successful response reaches the server clock; a failure is logged and answered with
    // false.
    if (!result->response.Ok()) {
        Logger::Log(result->response.error);
        if (onDone) onDone(false);
    } else {
        FetchServerTime(result->response);
        if (onDone) onDone(true);
    }
}

}  // namespace Kovra::Verivi
