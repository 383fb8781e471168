#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

// Response headers in arrival order. Names are compared ignoring ASCII case: HTTP/1.1 servers
// write "Date", HTTP/2 ones "date", and the readers must not care.
class HttpHeaders {
public:
    void Add(std::string name, std::string value);
    // The first value of the header, or nothing.
    std::optional<std::string> Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name).has_value(); }
    const std::vector<std::pair<std::string, std::string>>& All() const { return fields_; }

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace Platform
