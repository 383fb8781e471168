/*
 * Edits one line of UTF-8 text from the frame's keyboard input while the field is focused. The
 * caret and anchor are byte offsets; the span between them is the selection, and equal values mean
 * there is none. Update sends typed text through Filter and Insert, turns deletions into
 * EraseSelection calls, and raises the change event after the edits. Gaining and losing focus go
 * through ActivateInputField and DeactivateInputField, which also switch SDL text input.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"

namespace Engine {

namespace {
// UTF-8 continuation bytes have the top bits 10, so counting the other bytes counts characters:
// "aé" is three bytes but two characters.
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }
int CharCount(const std::string& s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return !Continuation(c); }));
}
// Steps back one whole character: in "aé", offset 3 goes to 1, past both bytes of the é. Stays at
// 0 at the start.
int Prev(const std::string& s, int i) {
    if (i <= 0) return 0;
    --i;
    while (i > 0 && Continuation(s[i])) --i;
    return i;
}
int Next(const std::string& s, int i) {
    const int n = static_cast<int>(s.size());
    if (i >= n) return n;
    ++i;
    while (i < n && Continuation(s[i])) ++i;
    return i;
}
}  // namespace

std::string InputField::Filter(const std::string& s) const {
    std::string out;
    for (char c : s) {
        if (c == '\n' || c == '\r') continue;
        if (contentType == ContentType::IntegerNumber) {
            // A minus is accepted only as the first kept character, with the caret at 0 and no
            // minus in the text yet. Typing "-3" in front of "12" gives "-312".
            const bool sign = c == '-' && out.empty() && caret_ == 0 && text_.find('-') == std::string::npos;
            if (!sign && (c < '0' || c > '9')) continue;
        }
        out += c;
    }
    return out;
}

// Stores the value as given; Filter and characterLimit act on typed text. Both offsets move to the
// new end, since the old ones could lie outside the new text.
void InputField::SetTextWithoutNotify(std::string value) {
    text_ = std::move(value);
    caret_ = anchor_ = static_cast<int>(text_.size());
}

void InputField::setText(std::string value) {
    if (value == text_) return;
    SetTextWithoutNotify(std::move(value));
    onValueChanged.Raise(text_);
}

void InputField::SelectAll() {
    anchor_ = 0;
    caret_ = static_cast<int>(text_.size());
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    caret_ = anchor_ = static_cast<int>(text_.size());
    // Text input belongs to SDL's video subsystem, so it is left alone when that is not running.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StartTextInput();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event is raised, so a handler that calls back in here returns at once and
    // the edit ends once.
    focused_ = false;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
    onEndEdit.Raise(text_);
}

void InputField::OnDisable() {
    // A field disabled in mid-edit still stops text input and raises onEndEdit.
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::EraseSelection() {
    const int lo = std::min(caret_, anchor_);
    const int hi = std::max(caret_, anchor_);
    text_.erase(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo));
    caret_ = anchor_ = lo;
}

void InputField::Insert(const std::string& typed) {
    std::string add = Filter(typed);
    // Input that is filtered away entirely leaves the selection in place.
    if (add.empty()) return;
    EraseSelection();
    if (characterLimit > 0) {
        // Counted after the selection is erased, so replaced characters free their room. With a
        // limit of 5, "abcde" with "bc" selected and "xyz" typed becomes "axyde". A room of zero
        // or less inserts nothing.
        const int room = characterLimit - CharCount(text_);
        std::string kept;
        int n = 0;
        // Copies whole characters, so the limit cannot split a multi-byte one.
        for (std::size_t i = 0; i < add.size() && n < room; i = static_cast<std::size_t>(Next(add, static_cast<int>(i)))) {
            kept += add.substr(i, static_cast<std::size_t>(Next(add, static_cast<int>(i))) - i);
            ++n;
        }
        add = kept;
    }
    text_.insert(static_cast<std::size_t>(caret_), add);
    caret_ = anchor_ = caret_ + static_cast<int>(add.size());
}

void InputField::Update() {
    if (!focused_) return;
    const std::string before = text_;
    if (!Input::inputString().empty()) Insert(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        // With no selection, the character before the caret is selected first, so one erase
        // routine serves both cases.
        if (caret_ == anchor_) anchor_ = Prev(text_, caret_);
        EraseSelection();
    }
    if (Input::GetKeyDown(KeyCode::Delete)) {
        if (caret_ == anchor_) anchor_ = Next(text_, caret_);
        EraseSelection();
    }
    const bool extend = Input::GetKey(KeyCode::LeftShift);
    // Holding shift leaves the anchor behind, which makes or extends a selection; otherwise the
    // selection collapses to the new caret.
    const auto moveTo = [&](int p) {
        caret_ = p;
        if (!extend) anchor_ = p;
    };
    if (Input::GetKeyDown(KeyCode::LeftArrow)) moveTo(Prev(text_, caret_));
    if (Input::GetKeyDown(KeyCode::RightArrow)) moveTo(Next(text_, caret_));
    if (Input::GetKeyDown(KeyCode::Home)) moveTo(0);
    if (Input::GetKeyDown(KeyCode::End)) moveTo(static_cast<int>(text_.size()));
    // Compares with the text at the start of the update, so several edits in one frame raise one
    // event, and it comes before onEndEdit.
    if (text_ != before) onValueChanged.Raise(text_);
    if (Input::GetKeyDown(KeyCode::Return)) {
        if (EventSystem* es = EventSystem::current(); es != nullptr && es->currentSelectedGameObject() == gameObject()) {
            es->SetSelectedGameObject(nullptr);
        }
        // If clearing the selection above has already ended the edit through OnDeselect, this call
        // does nothing.
        DeactivateInputField();
    }
}

}  // namespace Engine
