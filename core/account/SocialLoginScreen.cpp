/*
 * Builds and runs a modal name prompt entirely in code. Create assembles the canvas, card, field
 * and button and leaves the object inactive; Ask stores two callbacks and shows it. Submit and
 * Cancel both end in Close, which hides the object and reports a name or nullopt. The pending
 * onName_ callback doubles as the shown state that IsShown reads.
 */
#include "core/account/SocialLoginScreen.h"

#include <utility>

#include "core/account/LocalizationManager.h"
#include "core/account/ScreenParts.h"
#include "engine/object/GameObject.h"

namespace Kovra::Verivi {

SocialLoginScreen* SocialLoginScreen::Create() {
    using namespace AccountScreens;
    auto* root = Engine::GameObject::Create<Engine::RectTransform>("SocialLoginScreen");
    root->AddComponent<Engine::Canvas>()->sortingOrder = 100;
    auto* screen = root->AddComponent<SocialLoginScreen>();
    auto* rect = static_cast<Engine::RectTransform*>(root->transform());
    // The network's screen covers the game whole: no press reaches what lies under it.
    Fill(rect, kScrim);
    Fill(Node("Card", rect, {900, 800}), kCard);
    Label("Title", rect, LocalizationManager::Translate("Log in"), {0, 300});
    auto* box = Node("Name", rect, {700, 100}, {0, 100});
    Fill(box, kField);
    auto* field = box->gameObject()->AddComponent<Engine::InputField>();
    field->placeholder = LocalizationManager::Translate("Your name");
    field->characterLimit = 64;
    // The field keeps the text; this label shows it, or the placeholder while it is empty.
    auto* shown = Label("Name Text", box, field->placeholder, {});
    shown->color = kFieldText;
    shown->raycastTarget = false;
    field->onValueChanged.Add([shown, field](const std::string& value) {
        shown->text = value.empty() ? field->placeholder : value;
    });
    screen->nameField = Engine::Ref<Engine::InputField>(field);
    auto* button = TextButton("LogIn", rect, LocalizationManager::Translate("Log in"), {0, -100});
    screen->logInButton = Engine::Ref<Engine::Button>(button);
    button->onClick.Add([screen] { screen->Submit(); });
    root->SetActive(false);
    return screen;
}

void SocialLoginScreen::Ask(std::function<void(std::optional<std::string>)> onName,
                            std::function<void(bool shown)> onHideUnity) {
    onName_ = std::move(onName);
    onHideUnity_ = std::move(onHideUnity);
    // The same screen object serves every Ask, so the name left from the previous one is cleared
    // first.
    if (nameField) nameField->setText("");
    gameObject()->SetActive(true);
    if (onHideUnity_) onHideUnity_(false);
}

void SocialLoginScreen::Submit() {
    const std::string name = nameField ? nameField->text() : std::string();
    // An empty name leaves the screen open with its callbacks still pending; nullopt comes only
    // from Cancel.
    if (name.empty()) return;
    Close(name);
}

void SocialLoginScreen::Cancel() { Close(std::nullopt); }

void SocialLoginScreen::Close(std::optional<std::string> name) {
    // Both callbacks are moved out before either runs. A callback may therefore call Ask again
    // without its new callbacks being cleared here, and a second Close finds nothing left to
    // report.
    auto onName = std::exchange(onName_, nullptr);
    auto onHide = std::exchange(onHideUnity_, nullptr);
    gameObject()->SetActive(false);
    // The game hears that the screen is gone before the name arrives, so onName runs after the
    // hide callback has returned.
    if (onHide) onHide(true);
    if (onName) onName(std::move(name));
}

}  // namespace Kovra::Verivi
