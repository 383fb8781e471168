#pragma once

#include "engine/object/Ref.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// A home popup with its message and a close button; its offer itself comes with the store.
class NoMoreAdsView : public BaseView {
public:
    static NoMoreAdsView* Create();
};

}  // namespace Kovra::Verivi
