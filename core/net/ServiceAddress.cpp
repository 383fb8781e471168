/*
 * Holds the run's one service address and builds the URLs from it on demand, so a URL string
 * fetched before SetHost keeps the old address.
 */
#include "core/net/ServiceAddress.h"

#include "core/Utility.h"

namespace Kovra::Verivi {

namespace {

constexpr const char* kDefaultHost = "127.0.0.1";

struct Address {
    std::string host = kDefaultHost;
    int port = ServiceAddress::kPort;
};

// Created on first use, so it is ready even for callers that run during static initialisation.
Address& Setting() {
    static Address address;
    return address;
}

}  // namespace

bool ServiceAddress::SetHost(const std::string& address) {
    // Starts from the defaults, so a host without a port returns to 7350 even after an earlier
    // call set another.
    Address parsed;
    std::string host = address;
    const auto colon = address.rfind(':');
    if (colon != std::string::npos) {
        const std::string port = address.substr(colon + 1);
        // At most five digits reach stoi, which therefore cannot overflow; 99999 passes here and
        // fails the range check.
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
        const int value = std::stoi(port);
        if (value < 1 || value > 65535) return false;
        parsed.port = value;
        host = address.substr(0, colon);
    }
    if (!host.empty()) parsed.host = host;
    Setting() = parsed;
    // Must follow the assignment, because BaseUrl reads the stored address.
    Utility::SocialPictureEndpoint() = BaseUrl() + "/social";
    return true;
}

const std::string& ServiceAddress::Host() { return Setting().host; }

int ServiceAddress::Port() { return Setting().port; }

std::string ServiceAddress::BaseUrl() { return "http://" + Host() + ":" + std::to_string(Port()); }

std::string ServiceAddress::CheckConnectionUrl() { return BaseUrl() + "/status.json"; }

}  // namespace Kovra::Verivi
