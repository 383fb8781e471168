#pragma once

#include "core/DataContainer.h"

namespace Kovra::Verivi {

// A table asset that a spreadsheet answer can refresh.
class ISheetConnection {
public:
    virtual ~ISheetConnection() = default;
    virtual void GoogleSheetResponse(const DataContainer& dataContainer) = 0;
};

}  // namespace Kovra::Verivi
