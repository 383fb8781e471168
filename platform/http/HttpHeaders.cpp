/*
 * Keeps response headers as a flat list of pairs in arrival order, and looks a name up by scanning
 * from the front with an ASCII-only case fold, so the first of several equal names wins.
 */
#include "platform/http/HttpHeaders.h"

namespace Platform {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

void HttpHeaders::Add(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    for (const auto& [key, value] : fields_) {
        if (SameName(key, name)) return value;
    }
    return std::nullopt;
}

}  // namespace Platform
