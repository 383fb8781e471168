// verivi-server's handling of one request, from its first byte to its answer: the front's gate, the
// HTTP library's parsing and the routes of every service, on a database of its own. Any request
// gets an HTTP answer or none (when it is incomplete), never a failure of the server.
#include <cstdlib>
#include <string>

#include "server/app/ServerApp.h"
#include "tests/fuzz/support/FuzzRegistry.h"
#include "tests/server/process/ServerProcess.h"

namespace {

struct Server {
    VeriviTest::TempDir dir;
    VeriviServer::ServerApp app{{dir.Path(), VERIVI_FUZZ_ASSETS, 60}};
    Server() { app.AddRoutes("http://127.0.0.1:7350"); }
};

}  // namespace

VERIVI_FUZZ_TARGET(server_requests) {
    static Server server;
    const std::string answer = server.app.Http().AnswerInMemory(input);
    if (answer.empty()) return;
    FUZZ_CHECK(answer.rfind("HTTP/1.1 ", 0) == 0 && answer.size() >= 12);
    const int status = std::atoi(answer.c_str() + 9);
    FUZZ_CHECK(status >= 100 && status < 600);
    FUZZ_CHECK(status != 500);
}
