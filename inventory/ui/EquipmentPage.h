#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "inventory/ui/EquipmentView.h"

namespace Kovra::Verivi {

// Shows the equipment view while the home screen's bottom bar is on the equipment page.
class EquipmentPage : public Engine::Component {
public:
    static constexpr int PAGE = 3;

    Engine::Ref<EquipmentView> view;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHomePageUpdate(int page);
};

}  // namespace Kovra::Verivi
