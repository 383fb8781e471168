#pragma once

#include <functional>
#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The shared one-button message box.
class PopupSingleButton : public BaseView {
public:
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> messageText;

    // OK hides the box, then runs onOk.
    void ShowView(const std::string& title, const std::string& message, std::function<void()> onOk);
    void OnOkButtonClicked();

    static PopupSingleButton* Create();

private:
    std::function<void()> onOk_;
};

}  // namespace Kovra::Verivi
