// The game's readers of server answers: the connection check's Date and Age, a throttled answer's
// Retry-After, and the account service's log-in, data and error bodies. The first byte picks the
// reader; the rest is the answer.
#include <chrono>
#include <map>
#include <string>

#include "core/CustomTimer.h"
#include "platform/accounts/AccountClient.h"
#include "platform/http/JsonAnswer.h"
#include "platform/remoteconfig/RemoteConfigClient.h"
#include "tests/fuzz/support/FuzzRegistry.h"
#include "tests/support/TestApp.h"

namespace {

using Platform::HttpResponse;
using Platform::HttpResultCategory;

// "Name: value" lines, as a response's headers.
std::map<std::string, std::string> HeaderLines(std::string_view text) {
    std::map<std::string, std::string> headers;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // Without a newline, end is npos and substr takes the whole rest, which the break below
        // then ends.
        const std::string_view line = text.substr(0, end);
        if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            std::string_view value = line.substr(colon + 1);
            if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            // The first of two equal names wins, as emplace leaves an existing key alone. "Age: 5"
            // gives "Age" and "5"; only one leading space is dropped, and a line without a colon
            // is skipped.
            headers.emplace(line.substr(0, colon), value);
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return headers;
}

HttpResponse Answer(int status, std::string_view body) {
    HttpResponse response;
    response.status = status;
    // 200 gives Ok with no error text, 400 gives HttpError with "HTTP 400".
    response.category = status < 400 ? HttpResultCategory::Ok : HttpResultCategory::HttpError;
    response.body = std::string(body);
    if (status >= 400) response.error = "HTTP " + std::to_string(status);
    return response;
}

}  // namespace

VERIVI_FUZZ_TARGET(server_answers) {
    static Testing::TestApp* app = new Testing::TestApp();  // the clock's stored offset lives in the settings
    (void)app;
    // On an empty view front() is undefined and substr(1) throws.
    if (input.empty()) return;
    const std::string_view answer = input.substr(1);
    // The cast keeps bytes above 127 from giving a negative remainder where char is signed. The
    // character '0' is 48, and 48 % 5 picks case 3.
    switch (static_cast<unsigned char>(input.front()) % 5) {
        case 0: {
            using Kovra::Verivi::CustomTimer;
            // The clock's state is static and outlives one input, so it is reset before and after;
            // a result then depends on this input alone.
            CustomTimer::ResetForNewRun();
            CustomTimer::SetCustomTimerData(HeaderLines(answer));
            // Synchronised or not, reading the clock is always possible.
            CustomTimer::GetCurrentTime();
            CustomTimer::ResetForNewRun();
            break;
        }
        case 1: {
            Platform::HttpHeaders headers;
            headers.Add("Retry-After", std::string(answer));
            const long long wait = Platform::RemoteConfigClient::RetryAfterSeconds(headers);
            // Whatever the header says, the wait must stay within 0 to 3600 seconds.
            FUZZ_CHECK(wait >= 0 && wait <= 3600);
            break;
        }
        case 2: {
            const auto login = Platform::AccountClient::ReadLogInAnswer(Answer(200, answer));
            // Success and a session token go together: neither may appear without the other.
            FUZZ_CHECK(login.result.ok == !login.sessionToken.empty());
            FUZZ_CHECK(login.result.ok || !login.result.error.error.empty());
            break;
        }
        case 3: {
            const auto data = Platform::AccountClient::ReadDataAnswer(Answer(200, answer));
            // A successful read may hold empty data, but a failed one must carry no data and say
            // why.
            FUZZ_CHECK(data.ok || (data.data.empty() && !data.error.error.empty()));
            break;
        }
        default: {
            const auto error = Platform::AccountErrorFrom(Answer(400, answer));
            // Even an empty or unreadable body must keep the status as its code and yield some
            // error text.
            FUZZ_CHECK(error.code == 400 && !error.error.empty());
            if (const auto object = Platform::JsonAnswer::Object(answer)) Platform::JsonAnswer::String(*object, "id");
            break;
        }
    }
}
