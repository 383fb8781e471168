#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Utility.h"

namespace Kovra::Verivi {

// The rows of one spreadsheet answer, read through a wrapper object since the general reader reads
// records, not bare arrays.
template <class T>
class GoogleSheetData {
public:
    std::vector<T> data;

    // The rows of the array text; none when it cannot be read (logged).
    static std::vector<T> GetData(std::string_view json) {
        const std::string wrapped = "{\"data\":" + std::string(json) + "}";
        auto sheet = Utility::DeserializeObject<GoogleSheetData<T>>(wrapped);
        return sheet ? std::move(sheet->data) : std::vector<T>{};
    }

    template <class V>
    void Reflect(V& v) {
        v("data", data);
    }
};

}  // namespace Kovra::Verivi
