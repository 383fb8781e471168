#pragma once

#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The busy overlay every scene shares, shown by whoever waits (a log-in, a friend's room, an
// advert loading) and hidden when the wait ends or fails.
class BufferingView : public BaseView {};

}  // namespace Kovra::Verivi
