#include "core/net/ServiceAddress.h"

#include "core/Utility.h"

namespace Kovra::Verivi {

namespace {

std::string& HostSetting() {
    static std::string host = "127.0.0.1";
    return host;
}

}  // namespace

void ServiceAddress::SetHost(const std::string& host) {
    HostSetting() = host.empty() ? std::string("127.0.0.1") : host;
    Utility::SocialPictureEndpoint() = BaseUrl() + "/social";
}

const std::string& ServiceAddress::Host() { return HostSetting(); }

std::string ServiceAddress::BaseUrl() { return "http://" + Host() + ":" + std::to_string(kPort); }

std::string ServiceAddress::CheckConnectionUrl() { return BaseUrl() + "/status.json"; }

}  // namespace Kovra::Verivi
