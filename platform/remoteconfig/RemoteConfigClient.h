#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log/CallSite.h"

#include "platform/http/HttpClient.h"

namespace Platform {

// How one fetch ended, as its completion reports it.
enum class RemoteConfigFetchOutcome { Completed, Faulted, Cancelled };
// The status of the last fetch, read after the fetch's completion.
enum class RemoteConfigLastFetchStatus { Success, Failure, Pending };
enum class RemoteConfigFetchFailureReason { Invalid, Throttled, Error };

struct RemoteConfigInfo {
    RemoteConfigLastFetchStatus lastFetchStatus = RemoteConfigLastFetchStatus::Success;
    RemoteConfigFetchFailureReason lastFetchFailureReason = RemoteConfigFetchFailureReason::Invalid;
    // No fetch reaches the server before this time after a throttled one.
    std::chrono::system_clock::time_point throttledEndTime{};
};

// The remote-configuration service as the game sees it: defaults, fetch, activate, and a section's
// text by key. The values live on verivi-server (GET /remoteconfig, every section at once); a
// section the server lists under "errors" is simply absent from the fetched values, so the game
// reads its default for it while every other section still arrives.
//
// Every completion runs on the main thread (through Engine::MainThreadQueue), never inside the
// call that started it. Use from the main thread.
class RemoteConfigClient {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{10000};

    // baseUrl such as "http://127.0.0.1:7350", without a trailing slash.
    explicit RemoteConfigClient(std::string baseUrl, std::chrono::milliseconds timeout = kDefaultTimeout);
    ~RemoteConfigClient();
    RemoteConfigClient(const RemoteConfigClient&) = delete;
    RemoteConfigClient& operator=(const RemoteConfigClient&) = delete;

    void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> onDone);
    // Asks the server unless a fetch younger than cacheExpiration succeeded (zero: always ask).
    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(RemoteConfigFetchOutcome)> onDone);
    // Ends the running fetch with Cancelled; nothing when none runs.
    void CancelFetch();
    // Makes the last fetched values the ones GetValue reads; the text is the failure, if any.
    void ActivateAsync(std::function<void(std::optional<std::string> exception)> onDone);

    // The activated value of the key, else its default, else "".
    std::string GetValue(const std::string& key) const;
    // Whether GetValue's answer comes from the server.
    bool HasRemoteValue(const std::string& key) const;
    const RemoteConfigInfo& Info() const { return info_; }
    // The sections the server could not give on the last successful fetch, with its reasons.
    const std::map<std::string, std::string>& LastFetchErrors() const { return fetchErrors_; }

    // How the service's answers are read: pure functions of the answer, whatever a server sent.
    struct SectionsAnswer {
        std::map<std::string, std::string> sections;  // key -> the section's JSON object as text
        std::map<std::string, std::string> errors;    // key -> why the server could not give it
    };
    // Nothing when the body is no {"sections": {...}} object.
    static std::optional<SectionsAnswer> ReadSectionsAnswer(std::string_view body);
    // The wait a throttled answer asks for: its Retry-After seconds, capped at an hour; a minute
    // when it names none that can be read.
    static long long RetryAfterSeconds(const HttpHeaders& headers);

private:
    // Work for the main thread; the place that posts it is what the log names if it fails.
    void Post(std::function<void()> work, Engine::CallSite from = {});
    void FinishFetch(const HttpResponse& response);

    std::string baseUrl_;
    std::chrono::milliseconds timeout_;
    HttpClient http_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    std::map<std::string, std::string> fetchErrors_;
    bool hasFetched_ = false;
    std::chrono::steady_clock::time_point lastFetchSuccess_{};
    RemoteConfigInfo info_;

    HttpRequestId fetchRequest_ = 0;
    std::function<void(RemoteConfigFetchOutcome)> fetchDone_;
};

}  // namespace Platform
