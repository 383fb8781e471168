/*
 * Logs a person in by name over HTTP, keeps the access token and user id from the answer, and runs
 * queries with that token. A log-in goes from LogInWithReadPermissions(), by way of the remembered
 * name or namePrompt, to LogInWithName(), which changes the stored log-in only on a complete
 * answer. Results reach the caller through Post(), which queues them for the main thread and drops
 * them if the client is gone by then.
 */
#include "platform/social/SocialClient.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/app/MainThreadQueue.h"
#include "platform/http/JsonAnswer.h"

namespace Platform {

namespace {

// Takes the service's own errorMessage first, then the response's error text, and the name of its
// category when that text is empty.
std::string ErrorText(const HttpResponse& response) {
    if (const auto body = JsonAnswer::Object(response.body)) {
        if (const auto* message = JsonAnswer::String(*body, "errorMessage")) return *message;
    }
    return response.error.empty() ? std::string(ToString(response.category)) : response.error;
}

}  // namespace

SocialClient::SocialClient(std::string baseUrl, std::chrono::milliseconds timeout)
    : baseUrl_(std::move(baseUrl)), timeout_(timeout) {}

// Work run by Post() holds a lock on the flag, so the flag can outlive a client destroyed from
// inside that work. Storing false still tells other holders that the client is gone.
SocialClient::~SocialClient() { *alive_ = false; }

void SocialClient::Post(std::function<void()> work, Engine::CallSite from) {
    // A weak reference, so queued work does not keep the flag alive. Once the client is destroyed,
    // the work is skipped and its callback is never called.
    std::weak_ptr<bool> alive = alive_;
    Engine::MainThreadQueue::Post([alive, work = std::move(work)] {
        if (auto a = alive.lock(); a && *a) work();
    }, from);
}

void SocialClient::Init(std::function<void(bool ok)> onDone) {
    initialized_ = true;
    Post([onDone = std::move(onDone)] {
        if (onDone) onDone(true);
    });
}

void SocialClient::GetLoginStatus(ErrorCallback onDone) {
    // Decided now rather than at delivery, so a log-out before the callback runs does not alter
    // the answer.
    const std::string error = IsLoggedIn() ? "" : "no logged-in user";
    Post([onDone = std::move(onDone), error] {
        if (onDone) onDone(error);
    });
}

void SocialClient::LogInWithReadPermissions(const std::vector<std::string>& permissions, ErrorCallback onDone) {
    // The stand-in grants the public profile alone.
    for (const auto& p : permissions) {
        // The first other permission ends the log-in before any prompt or request:
        // {"public_profile", "email"} reports "permission not offered: email". An empty list
        // passes.
        if (p != "public_profile") {
            Post([onDone = std::move(onDone), p] {
                if (onDone) onDone("permission not offered: " + p);
            });
            return;
        }
    }
    if (typedName_) {
        LogInWithName(*typedName_, std::move(onDone));
        return;
    }
    if (!namePrompt) {
        Post([onDone = std::move(onDone)] {
            if (onDone) onDone("no log-in screen");
        });
        return;
    }
    // The person may answer after this client is destroyed, so the answer checks the flag before
    // it touches any member. It also moves onDone out, so each prompt may be answered only once.
    std::weak_ptr<bool> alive = alive_;
    namePrompt([this, alive, onDone = std::move(onDone)](std::optional<std::string> name) mutable {
        if (auto a = alive.lock(); !a || !*a) return;
        if (!name || name->empty()) {
            // A closed screen and an empty name are both reported as a cancelled log-in.
            Post([onDone = std::move(onDone)] {
                if (onDone) onDone("log-in cancelled");
            });
            return;
        }
        LogInWithName(*name, std::move(onDone));
    });
}

void SocialClient::LogInWithName(const std::string& name, ErrorCallback onDone) {
    const nlohmann::json body = {{"name", name}};
    http_.PostJson(baseUrl_ + "/social/login", body.dump(), "", timeout_,
                   [this, name, onDone = std::move(onDone)](const HttpResponse& r) {
                       std::string error;
                       if (!r.Ok()) {
                           error = ErrorText(r);
                       } else {
                           // A body that gives no JSON object becomes an empty one, so it ends in
                           // the same "unreadable" error as an answer with a field missing.
                           const auto answer = JsonAnswer::Object(r.body).value_or(nlohmann::json::object());
                           const auto* token = JsonAnswer::String(answer, "accessToken");
                           const auto* user = JsonAnswer::String(answer, "userId");
                           // Both fields are required before either is stored, because
                           // IsLoggedIn() looks at the token alone and would accept one without a
                           // user id.
                           if (token != nullptr && user != nullptr) {
                               accessToken_ = *token;
                               userId_ = *user;
                               // Remembered only after success, so a first name that the service
                               // refuses is not reused and the next log-in prompts again.
                               typedName_ = name;
                           } else {
                               error = "unreadable log-in answer";
                           }
                       }
                       Post([onDone, error] {
                           if (onDone) onDone(error);
                       });
                   });
}

void SocialClient::API(const std::string& query,
                       std::function<void(const std::string& json, const std::string& error)> onDone) {
    std::string path = query;
    // Matches at position 0 only: "me?fields=name" goes on, while "friends" is turned down without
    // a request.
    if (path.rfind("me", 0) != 0) {
        Post([onDone = std::move(onDone)] {
            if (onDone) onDone("", "only queries of \"me\" are offered");
        });
        return;
    }
    http_.GetAuthorized(baseUrl_ + "/social/" + path, accessToken_, timeout_,
                        [this, onDone = std::move(onDone)](const HttpResponse& r) {
                            // A failed response's body is not passed on as json; it serves only to
                            // find the error text.
                            std::string json = r.Ok() ? r.body : "";
                            std::string error = r.Ok() ? "" : ErrorText(r);
                            Post([onDone, json = std::move(json), error = std::move(error)] {
                                if (onDone) onDone(json, error);
                            });
                        });
}

// Forgets the log-in locally without telling the service. typedName_ stays, so the next log-in
// uses the same name with no prompt.
void SocialClient::LogOut() {
    accessToken_.clear();
    userId_.clear();
}

}  // namespace Platform
