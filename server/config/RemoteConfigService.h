#pragma once

#include <httplib.h>

#include "server/config/RemoteConfigStore.h"

namespace VeriviServer {

// GET /remoteconfig: every section at once, as {"sections": {key: object}, "errors": {key:
// reason}}; a section listed under errors is one the game keeps its built-in default for.
// GET /remoteconfig/<key>: one section's object, 404 for an unknown or absent one, 422 for a
// file that is not a JSON object.
class RemoteConfigService {
public:
    static void Register(httplib::Server& server, RemoteConfigStore& store);
};

}  // namespace VeriviServer
