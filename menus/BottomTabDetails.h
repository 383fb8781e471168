#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi {

// One tab of the home screen's bottom bar; its layout element's minimum width is the tab's width.
struct BottomTabDetails {
    std::string tabName;
    Engine::Ref<Engine::Text> tabNameText;
    Engine::Ref<Engine::LayoutElement> tabLayoutElement;
    Engine::Ref<Engine::RectTransform> tabRectTransform;
    Engine::Ref<Engine::UI::Image> iconImage;
    Engine::Ref<Engine::GameObject> notificationIcon;
};

}  // namespace Kovra::Verivi
