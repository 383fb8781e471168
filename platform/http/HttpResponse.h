#pragma once

#include <string>

#include "platform/http/HttpHeaders.h"

namespace Platform {

// How a request ended. Everything but Ok is a failure to the game; the categories exist for the
// log line and for the callers that treat an unreachable host and a refusing one alike.
enum class HttpResultCategory {
    Ok,               // a status below 400 and the whole body
    NoConnection,     // the host could not be reached
    TimeOut,          // no complete answer within the request's time-out
    HttpError,        // the server answered with a status of 400 or more
    TransferFailure,  // anything else: a broken transfer, a bad URL, a body over the cap
};

const char* ToString(HttpResultCategory category);

struct HttpResponse {
    HttpResultCategory category = HttpResultCategory::TransferFailure;
    int status = 0;  // 0 when no answer came
    HttpHeaders headers;
    std::string body;
    std::string error;  // the text for the log when not Ok

    bool Ok() const { return category == HttpResultCategory::Ok; }
};

}  // namespace Platform
