#pragma once

#include <string>

namespace Kovra::Verivi {

// One canned quick-chat message. Its id is the one number the stored order, the bots' reply lists
// and the other phone know it by.
struct Message {
    int id = 0;
    std::string msg;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("msg", msg);
    }
};

}  // namespace Kovra::Verivi
