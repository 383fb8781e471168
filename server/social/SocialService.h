#pragma once

#include <httplib.h>

#include <string>

#include "server/common/RateLimit.h"
#include "server/social/SocialStore.h"

namespace VeriviServer {

// The social network of the stand-in, under /social:
//   POST /social/login {"name"}         → {"accessToken", "userId", "name"}
//   GET  /social/me?fields=…            → {"id", "name", "picture": {"data": {"url", …}}}
//                                         for the bearer access token
//   GET  /social/<id>/picture?type=large → the user's picture, PNG, public as on the network
class SocialService {
public:
    // publicBase: "http://host:port" that picture URLs start with; empty to take the request's
    // own Host (when the server listens on every interface and has no single address).
    // `logins` bounds the log-ins (each makes an access token, a first one a user) per address.
    static void Register(httplib::Server& server, SocialStore& store, std::string publicBase, RateLimit& logins);
};

}  // namespace VeriviServer
