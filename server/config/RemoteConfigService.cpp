#include "server/config/RemoteConfigService.h"

#include "server/common/JsonHttp.h"

namespace VeriviServer {

void RemoteConfigService::Register(httplib::Server& server, const RemoteConfigStore& store) {
    server.Get("/remoteconfig", [&store](const httplib::Request&, httplib::Response& res) {
        nlohmann::json sections = nlohmann::json::object();
        nlohmann::json errors = nlohmann::json::object();
        for (auto& [key, section] : store.ReadAll()) {
            if (section.ok) {
                sections[key] = std::move(section.value);
            } else {
                errors[key] = section.error;
            }
        }
        SendJson(res, 200, {{"sections", sections}, {"errors", errors}});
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
