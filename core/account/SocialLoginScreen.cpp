#include "core/account/SocialLoginScreen.h"

#include <utility>

#include "core/account/LocalizationManager.h"
#include "core/account/ScreenParts.h"
#include "engine/object/GameObject.h"

namespace Kovra::Verivi {

SocialLoginScreen* SocialLoginScreen::Create() {
    auto* root = Engine::GameObject::Create<Engine::RectTransform>("SocialLoginScreen");
    root->AddComponent<Engine::Canvas>()->sortingOrder = 100;
    auto* screen = root->AddComponent<SocialLoginScreen>();
    AccountScreens::Label("Title", root->transform(), LocalizationManager::Translate("Log in"), {0, 300});
    auto* field = AccountScreens::Node("Name", root->transform(), {700, 100}, {0, 100})
                      ->gameObject()
                      ->AddComponent<Engine::InputField>();
    field->placeholder = LocalizationManager::Translate("Your name");
    field->characterLimit = 64;
    screen->nameField = Engine::Ref<Engine::InputField>(field);
    auto* button = AccountScreens::TextButton("LogIn", root->transform(), LocalizationManager::Translate("Log in"),
                                              {0, -100});
    screen->logInButton = Engine::Ref<Engine::Button>(button);
    button->onClick.Add([screen] { screen->Submit(); });
    root->SetActive(false);
    return screen;
}

void SocialLoginScreen::Ask(std::function<void(std::optional<std::string>)> onName,
                            std::function<void(bool shown)> onHideUnity) {
    onName_ = std::move(onName);
    onHideUnity_ = std::move(onHideUnity);
    if (nameField) nameField->SetTextWithoutNotify("");
    gameObject()->SetActive(true);
    if (onHideUnity_) onHideUnity_(false);
}

void SocialLoginScreen::Submit() {
    const std::string name = nameField ? nameField->text() : std::string();
    if (name.empty()) return;
    Close(name);
}

void SocialLoginScreen::Cancel() { Close(std::nullopt); }

void SocialLoginScreen::Close(std::optional<std::string> name) {
    auto onName = std::exchange(onName_, nullptr);
    auto onHide = std::exchange(onHideUnity_, nullptr);
    gameObject()->SetActive(false);
    if (onHide) onHide(true);
    if (onName) onName(std::move(name));
}

}  // namespace Kovra::Verivi
