#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The shared overlay that tells the player something is being processed.
class ProcessView : public BaseView {
public:
    static constexpr const char* DEFAULT_MESSAGE = "Processing...";

    Engine::Ref<Engine::Text> textMessage;

    void ShowView() override { ShowView(DEFAULT_MESSAGE); }
    void ShowView(const std::string& message) {
        if (textMessage) textMessage->text = message;
        BaseView::ShowView();
    }
};

}  // namespace Kovra::Verivi
