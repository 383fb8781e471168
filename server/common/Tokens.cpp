/*
 * Makes random tokens, hashes text for storage and checks a token's shape. All three agree on
 * lower-case hex, so a token hashes to the same stored value each time. Failures of the random
 * source or the hash throw instead of returning a weak or empty result.
 */
#include "server/common/Tokens.h"

#include <openssl/evp.h>
#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace VeriviServer {

namespace {

// Sets the length NewToken makes and LooksLikeToken accepts, 64 digits for 32 bytes. Changing it
// makes tokens already handed out fail the shape check.
constexpr std::size_t kTokenBytes = 32;

// High half first, two digits for each byte: 0xAF becomes "af".
std::string Hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(kDigits[bytes[i] >> 4]);
        out.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return out;
}

}  // namespace

std::string Tokens::NewToken() {
    std::array<unsigned char, kTokenBytes> bytes{};
    std::size_t filled = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on until the whole array is filled.
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            // A session without real randomness is worse than no session at all.
            throw std::runtime_error("getrandom failed");
        }
        filled += static_cast<std::size_t>(got);
    }
    return Hex(bytes.data(), bytes.size());
}

std::string Tokens::Sha256Hex(std::string_view text) {
    // The smart pointer frees the context on the throwing path as well.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), text.data(), text.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest.data(), &length) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    return Hex(digest.data(), length);
}

// Upper-case digits are refused, since the same token in another case would hash differently.
bool Tokens::LooksLikeToken(std::string_view text) {
    if (text.size() != kTokenBytes * 2) return false;
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool lowerHex = c >= 'a' && c <= 'f';
        if (!digit && !lowerHex) return false;
    }
    return true;
}

}  // namespace VeriviServer
