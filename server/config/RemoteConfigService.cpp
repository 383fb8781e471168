/*
 * Serves the remote configuration as one combined answer or section by section. The combined text
 * is cached and rebuilt when the store's generation moves, while single sections are read from the
 * store on each request. The store is held by reference and must outlive the server's handlers.
 */
#include "server/config/RemoteConfigService.h"

#include <memory>
#include <mutex>

#include "server/common/JsonHttp.h"

namespace VeriviServer {

namespace {

// The answer of GET /remoteconfig, built again only when a section changed.
struct AllSections {
    std::mutex mutex;
    std::uint64_t generation = 0;
    std::string body;
};

std::string AllSectionsBody(RemoteConfigStore& store) {
    nlohmann::json sections = nlohmann::json::object();
    nlohmann::json errors = nlohmann::json::object();
    for (auto& [key, section] : store.ReadAll()) {
        if (section.ok) {
            sections[key] = std::move(section.value);
        } else {
            errors[key] = section.error;
        }
    }
    return nlohmann::json{{"sections", sections}, {"errors", errors}}.dump(-1, ' ', false,
                                                                         nlohmann::json::error_handler_t::replace);
}

}  // namespace

void RemoteConfigService::Register(httplib::Server& server, RemoteConfigStore& store) {
    // Owned by the handler through the shared pointer, so it lives on after Register returns.
    auto cache = std::make_shared<AllSections>();
    server.Get("/remoteconfig", [&store, cache](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(cache->mutex);
        // The generation is read before the sections. A change in between leaves a newer body
        // under an older number, which only costs one more build; the other order could mark an
        // old body as current and keep it.
        const std::uint64_t generation = store.Generation();
        // A built body is never empty, so empty means that nothing has been built yet.
        if (cache->body.empty() || cache->generation != generation) {
            cache->body = AllSectionsBody(store);
            cache->generation = generation;
        }
        res.set_content(cache->body, "application/json");
    });
    server.Get(R"(/remoteconfig/([a-z0-9]{1,64}))",
               [&store](const httplib::Request& req, httplib::Response& res) {
                   const std::string key = req.matches[1];
                   auto section = store.Read(key);
                   if (section.ok) {
                       SendJson(res, 200, section.value);
                   } else if (section.error == "unknown section" || section.error == "missing") {
                       SendError(res, 404, "SectionNotFound", key + ": " + section.error);
                   } else {
                       SendError(res, 422, "SectionMalformed", key + ": " + section.error);
                   }
               });
}

}  // namespace VeriviServer
