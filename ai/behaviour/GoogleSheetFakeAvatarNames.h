#pragma once

#include <string>

namespace Kovra::Verivi {

// One row of the invented opponents' spreadsheet: up to three names for one face.
struct GoogleSheetFakeAvatarNames {
    std::string name1;
    std::string name2;
    std::string name3;

    template <class V>
    void Reflect(V& v) {
        v("name1", name1);
        v("name2", name2);
        v("name3", name3);
    }
};

}  // namespace Kovra::Verivi
