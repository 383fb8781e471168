#pragma once

#include <string>
#include <string_view>

namespace VeriviServer {

// Bearer tokens of sessions and of the social stand-in. A token travels to the client once, at
// log-in; the server keeps only its SHA-256, so a copied database file opens no session.
class Tokens {
public:
    // 256 bits from the kernel's generator as 64 lower-case hex digits.
    static std::string NewToken();
    // Lower-case hex SHA-256 of the text.
    static std::string Sha256Hex(std::string_view text);
    // True for the exact shape NewToken gives; anything else is refused before it is hashed.
    static bool LooksLikeToken(std::string_view text);
};

}  // namespace VeriviServer
