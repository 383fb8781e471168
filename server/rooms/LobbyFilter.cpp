/*
 * Turns a room filter's text into key and number pairs, and tests a room's listed properties
 * against them. Parse gives either a whole filter or nothing, so Matches works on checked terms
 * alone.
 */
#include "server/rooms/LobbyFilter.h"

#include <charconv>
#include <cctype>

#include "platform/rooms/wire/WireLimits.h"

namespace VeriviServer {

namespace {

bool IsFilterKey(std::string_view key) { return key == "C0" || key == "C1"; }

// Splits on runs of spaces; "=" must stand as its own word, as the game writes it.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

}  // namespace

// Nothing returned means the text was not understood, while a blank text gives a filter without
// terms. Since n terms take 4n - 1 words, `C0 = 3 AND C1 = -2` has 7 words, and 7 % 4 is 3.
std::optional<LobbyFilter> LobbyFilter::Parse(std::string_view text) {
    if (text.size() > Platform::Rooms::WireLimits::kMaxFilterBytes) return std::nullopt;
    LobbyFilter filter;
    const auto words = Words(text);
    if (words.empty()) return filter;
    // KEY = INT, then AND KEY = INT again and again.
    if (words.size() % 4 != 3) return std::nullopt;
    for (std::size_t i = 0; i < words.size(); i += 4) {
        if (i > 0 && words[i - 1] != "AND") return std::nullopt;
        if (!IsFilterKey(words[i]) || words[i + 1] != "=") return std::nullopt;
        const std::string_view number = words[i + 2];
        std::int32_t value = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The number must fill its word and fit 32 bits, so `5x` and `+5` are refused.
        if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
        filter.terms_.emplace_back(std::string(words[i]), value);
    }
    return filter;
}

// A filter without terms never enters the loop and matches.
bool LobbyFilter::Matches(const Platform::Rooms::RoomProperties& listed) const {
    for (const auto& [key, value] : terms_) {
        const auto it = listed.find(key);
        if (it == listed.end()) return false;
        const auto* number = std::get_if<std::int32_t>(&it->second);
        if (!number || *number != value) return false;
    }
    return true;
}

}  // namespace VeriviServer
