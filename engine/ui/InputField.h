#pragma once

#include <string>

#include "engine/object/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

enum class ContentType { Standard, IntegerNumber };

// A one-line text field. Selecting it focuses it; while focused it takes typed text (SDL text input,
// the system keyboard on a phone), Backspace, Delete, arrows, Home/End; Return or losing focus ends
// the edit. The caret and selection are byte positions in the UTF-8 text, kept on character starts.
class InputField : public Selectable, public ISelectHandler {
public:
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0: no limit, counted in characters
    std::string placeholder;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool isFocused() const { return focused_; }
    int caretPosition() const { return caret_; }
    int selectionAnchor() const { return anchor_; }
    void SelectAll();
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Insert(const std::string& typed);
    void EraseSelection();
    std::string Filter(const std::string& s) const;
    std::string text_;
    int caret_ = 0;
    int anchor_ = 0;
    bool focused_ = false;
};

}  // namespace Engine
