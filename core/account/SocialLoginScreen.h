#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace Kovra::Verivi {

// The social network's own log-in screen, drawn by the game: one name field and one button. The
// game under it stands still (time scale 0) while it is shown.
class SocialLoginScreen : public Engine::Component {
public:
    Engine::Ref<Engine::InputField> nameField;
    Engine::Ref<Engine::Button> logInButton;

    // Shows the screen; onHideUnity(false) when it covers the game and (true) when it is gone.
    void Ask(std::function<void(std::optional<std::string>)> onName, std::function<void(bool shown)> onHideUnity);
    void Submit();
    void Cancel();
    bool IsShown() const { return static_cast<bool>(onName_); }

    static SocialLoginScreen* Create();

private:
    void Close(std::optional<std::string> name);

    std::function<void(std::optional<std::string>)> onName_;
    std::function<void(bool)> onHideUnity_;
};

}  // namespace Kovra::Verivi
