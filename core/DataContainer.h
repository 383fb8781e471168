#pragma once

#include <string>
#include <string_view>

namespace Kovra::Verivi {

// One answer of the spreadsheet package: what was asked, and the table's rows as a JSON array of
// objects named by the spreadsheet's columns.
class DataContainer {
public:
    static constexpr std::string_view getTable = "getTable";

    std::string QueryType;
    std::string payload;
};

}  // namespace Kovra::Verivi
