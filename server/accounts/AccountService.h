#pragma once

#include <httplib.h>

#include "server/accounts/AccountStore.h"
#include "server/common/RateLimit.h"
#include "server/social/SocialStore.h"

namespace VeriviServer {

// The cloud account service, under /account. Every call but the two log-ins takes the session
// token as "Authorization: Bearer <token>", and acts on that session's account alone: no call
// takes an account id to act on, so no client can reach another's data.
//   POST /account/login/custom {"customId", "createAccount"}     → {"accountId", "sessionToken",
//   POST /account/login/social {"accessToken", "createAccount"}     "newlyCreated"}
//   GET  /account/info?accountId=<own id>                        → {"accountId", "created", …}
//   GET  /account/data                                           → {"data": {key: text}}
//   POST /account/data {"data": {key: text}}                     → {"updated": n}
//   GET  /account/session                                        → {"loggedIn": true, …}
//   POST /account/delete-guest                                   → {"deleted": true}
class AccountService {
public:
    // `logins` bounds the log-ins (each opens a session, a first one makes an account) per address.
    static void Register(httplib::Server& server, AccountStore& accounts, SocialStore& social, RateLimit& logins);
};

}  // namespace VeriviServer
