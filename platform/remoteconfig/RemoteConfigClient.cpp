/*
 * Fetches every configuration section with one GET, keeps the parsed answer aside in fetched_, and
 * serves it only once ActivateAsync has copied it to active_. Reads go to active_ first and then
 * to defaults_, so a fetch alone changes nothing the game sees. One fetch runs at a time:
 * fetchRequest_ holds its id, with 0 for none, and fetchDone_ its completion. Completions pass
 * through Post, which queues them for the main thread and drops them once the client is gone.
 */
#include "platform/remoteconfig/RemoteConfigClient.h"

#include <charconv>
#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/app/MainThreadQueue.h"
#include "engine/log/Debug.h"
#include "platform/http/JsonAnswer.h"

namespace Platform {

namespace {

// Seconds to wait after a throttled answer that names none.
constexpr long long kDefaultRetryAfterSeconds = 60;
// A longer wait is a broken server's, not a throttle: it would keep the game from asking again for
// the rest of the run.
constexpr long long kMaxRetryAfterSeconds = 60 * 60;

}  // namespace

// Only a whole, non-negative number counts: "120" gives 120, "7200" is capped to 3600, and a date
// or "12x" gives 60. The sign is tested before the range, so a hugely negative number gets the
// default and not the cap, while a positive one too long for long long is capped.
long long RemoteConfigClient::RetryAfterSeconds(const HttpHeaders& headers) {
    const auto text = headers.Find("Retry-After");
    if (!text || text->empty()) return kDefaultRetryAfterSeconds;
    long long value = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (end != text->data() + text->size() || text->front() == '-') return kDefaultRetryAfterSeconds;
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && value > kMaxRetryAfterSeconds)) {
        Engine::Debug::LogWarning("RemoteConfigClient: a Retry-After of " + text->substr(0, 40) + " seconds is capped at " +
                                  std::to_string(kMaxRetryAfterSeconds));
        return kMaxRetryAfterSeconds;
    }
    return ec == std::errc() ? value : kDefaultRetryAfterSeconds;
}

// For {"sections":{"a":{"x":1},"b":3}} the answer holds just "a", with the text {"x":1}. A body
// that does not parse becomes an empty object here, so it takes the same exit as one without
// "sections".
std::optional<RemoteConfigClient::SectionsAnswer> RemoteConfigClient::ReadSectionsAnswer(std::string_view body) {
    const auto object = JsonAnswer::Object(body).value_or(nlohmann::json::object());
    const auto* sections = JsonAnswer::Child(object, "sections");
    if (sections == nullptr) return std::nullopt;
    SectionsAnswer answer;
    for (const auto& [key, value] : sections->items()) {
        // The server sends only objects; anything else is left for the default.
        if (value.is_object()) answer.sections[key] = value.dump();
    }
    if (const auto* errors = JsonAnswer::Child(object, "errors")) {
        for (const auto& [key, value] : errors->items()) {
            // A reason that is not a string is kept as its JSON text, so the key is still listed.
            answer.errors[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    return answer;
}

RemoteConfigClient::RemoteConfigClient(std::string baseUrl, std::chrono::milliseconds timeout)
    : baseUrl_(std::move(baseUrl)), timeout_(timeout) {}

RemoteConfigClient::~RemoteConfigClient() { *alive_ = false; }

void RemoteConfigClient::Post(std::function<void()> work, Engine::CallSite from) {
    // The queue gets a weak reference to the flag, so work still waiting when the client is
    // destroyed is skipped and never touches a dead object.
    std::weak_ptr<bool> alive = alive_;
    Engine::MainThreadQueue::Post([alive, work = std::move(work)] {
        if (auto a = alive.lock(); a && *a) work();
    }, from);
}

// Replaces the whole set of defaults at once, before onDone is queued; keys missing from the new
// map lose their old default.
void RemoteConfigClient::SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> onDone) {
    defaults_ = std::move(defaults);
    Post([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void RemoteConfigClient::FetchAsync(std::chrono::seconds cacheExpiration,
                                    std::function<void(RemoteConfigFetchOutcome)> onDone) {
    // This must come before fetchDone_ is overwritten: CancelFetch takes the earlier completion
    // out and reports it as Cancelled, which would otherwise be lost.
    if (fetchRequest_ != 0) CancelFetch();
    fetchDone_ = std::move(onDone);
    const auto finishNow = [this](RemoteConfigFetchOutcome outcome) {
        auto done = std::exchange(fetchDone_, nullptr);
        Post([done = std::move(done), outcome] {
            if (done) done(outcome);
        });
    };
    // Age is measured on the steady clock, so changing the device's time cannot stretch or shorten
    // it. With an expiration of 300 s and a success 200 s ago, this completes without a request,
    // even during a throttle.
    if (cacheExpiration.count() > 0 && hasFetched_ &&
        std::chrono::steady_clock::now() - lastFetchSuccess_ < cacheExpiration) {
        info_.lastFetchStatus = RemoteConfigLastFetchStatus::Success;
        finishNow(RemoteConfigFetchOutcome::Completed);
        return;
    }
    // An expiration of zero skips the cache but not this wait.
    if (std::chrono::system_clock::now() < info_.throttledEndTime) {
        info_.lastFetchStatus = RemoteConfigLastFetchStatus::Failure;
        info_.lastFetchFailureReason = RemoteConfigFetchFailureReason::Throttled;
        finishNow(RemoteConfigFetchOutcome::Faulted);
        return;
    }
    info_.lastFetchStatus = RemoteConfigLastFetchStatus::Pending;
    // The callback can hold a bare this because http_ is a member, and destroying it cancels
    // whatever still runs.
    fetchRequest_ = http_.Get(baseUrl_ + "/remoteconfig", timeout_,
                              [this](const HttpResponse& response) { FinishFetch(response); });
}

void RemoteConfigClient::CancelFetch() {
    if (fetchRequest_ == 0) return;
    // After this FinishFetch will not run for the request, so the completion has to be posted from
    // here.
    http_.Cancel(fetchRequest_);
    fetchRequest_ = 0;
    // A cancelled fetch changes nothing fetched; the last status is what it was before it began,
    // which for a fetch that never answered is a failure.
    info_.lastFetchStatus = RemoteConfigLastFetchStatus::Failure;
    info_.lastFetchFailureReason = RemoteConfigFetchFailureReason::Error;
    auto done = std::exchange(fetchDone_, nullptr);
    Post([done = std::move(done)] {
        if (done) done(RemoteConfigFetchOutcome::Cancelled);
    });
}

void RemoteConfigClient::FinishFetch(const HttpResponse& response) {
    fetchRequest_ = 0;
    auto done = std::exchange(fetchDone_, nullptr);
    auto outcome = RemoteConfigFetchOutcome::Faulted;
    // Failure is assumed first and overwritten on success, so a network error and an Ok answer
    // with an unreadable body both end as Error, leaving the earlier fetched_ and its age
    // untouched.
    info_.lastFetchStatus = RemoteConfigLastFetchStatus::Failure;
    info_.lastFetchFailureReason = RemoteConfigFetchFailureReason::Error;
    if (response.status == 429) {
        info_.lastFetchFailureReason = RemoteConfigFetchFailureReason::Throttled;
        info_.throttledEndTime =
            std::chrono::system_clock::now() + std::chrono::seconds(RetryAfterSeconds(response.headers));
    } else if (response.Ok()) {
        if (auto answer = ReadSectionsAnswer(response.body)) {
            fetched_ = std::move(answer->sections);
            fetchErrors_ = std::move(answer->errors);
            hasFetched_ = true;
            lastFetchSuccess_ = std::chrono::steady_clock::now();
            info_.lastFetchStatus = RemoteConfigLastFetchStatus::Success;
            info_.lastFetchFailureReason = RemoteConfigFetchFailureReason::Invalid;
            outcome = RemoteConfigFetchOutcome::Completed;
        }
    }
    // Already on the main thread (the HTTP client's delivery); the completion still comes as its
    // own queued step, like every other completion of this client.
    Post([done = std::move(done), outcome] {
        if (done) done(outcome);
    });
}

// Copies and does not move, so fetched_ can be activated again. Before the first successful fetch
// active_ stays as it is and onDone still gets no failure.
void RemoteConfigClient::ActivateAsync(std::function<void(std::optional<std::string> exception)> onDone) {
    std::optional<std::string> failure;
    try {
        if (hasFetched_) active_ = fetched_;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    Post([onDone = std::move(onDone), failure = std::move(failure)] {
        if (onDone) onDone(failure);
    });
}

std::string RemoteConfigClient::GetValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return {};
}

// A section that was fetched but not yet activated does not count.
bool RemoteConfigClient::HasRemoteValue(const std::string& key) const { return active_.contains(key); }

}  // namespace Platform
