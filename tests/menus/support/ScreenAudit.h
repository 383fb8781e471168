/*
 * Looks through the shown part of an interface tree and returns its layout faults as lines of
 * text, an empty list meaning none were found. Check first visits the graphics, testing each
 * against the bounds and texts also for fit and height, then compares the buttons in pairs. It
 * changes nothing and keeps no state, but it reads the rectangles as they are, so the layout must
 * be up to date before the call.
 */
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace ScreenAudit {

// What a menu screen owes the player on any phone: every shown text fits its rectangle and stands
// at least 14 pixels high on a 540-wide screen (in proportion on wider ones: 28 on a 1080-wide
// one), shown buttons do not overlap, and nothing drawn leaves the bounds it belongs to (the
// screen, its page, its popup). Rectangles in screen pixels; one pixel of slack for rounding.
inline constexpr float kSlack = 1.0f;

inline float MinTextPixels(float screenWidth) { return 14.0f * screenWidth / 540.0f; }

// Walks from the object up to the top of its tree and prints the names the other way round, as in
// Canvas/Panel/Title. The list points at the objects' own names, which is enough because it does
// not outlive the call.
inline std::string PathOf(const Engine::GameObject* object) {
    std::vector<const std::string*> names;
    for (const Engine::Transform* t = object->transform(); t != nullptr; t = t->parent()) names.push_back(&t->gameObject()->name());
    std::ostringstream path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) path << (it == names.rbegin() ? "" : "/") << **it;
    return path.str();
}

// The slack applies at each edge: with an outer left edge at 0, an inner one at -1 passes and one
// at -1.5 does not.
inline bool Inside(const Engine::UIRect& inner, const Engine::UIRect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

inline float OverlapArea(const Engine::UIRect& a, const Engine::UIRect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    // Both sides must be positive: two rectangles apart in both directions have two negative
    // sides, whose product would look like an overlap.
    return w > 0 && h > 0 ? w * h : 0.0f;
}

inline std::string Describe(const Engine::UIRect& r) {
    std::ostringstream s;
    // The casts drop fractions, so a rectangle just over its limit can print the same numbers as
    // the limit.
    s << "(" << static_cast<int>(r.x) << ", " << static_cast<int>(r.y) << ", " << static_cast<int>(r.width) << " x "
      << static_cast<int>(r.height) << ")";
    return s.str();
}

// The faults under `root` (its shown part only), one line each naming the object.
inline std::vector<std::string> Check(const Engine::GameObject* root, const Engine::UIRect& bounds, float screenWidth) {
    std::vector<std::string> faults;
    for (const Engine::Graphic* graphic : root->GetComponentsInChildren<Engine::Graphic>()) {
        // A graphic that is off or almost transparent cannot be seen, so its place does not
        // matter.
        if (!graphic->enabled() || graphic->color.a <= 0.01f) continue;
        const Engine::RectTransform* rt = graphic->rectTransform();
        if (rt == nullptr) continue;
        const Engine::UIRect shown = rt->ScreenRect();
        const auto* text = dynamic_cast<const Engine::Text*>(graphic);
        // An empty text draws nothing, and its rectangle may lie anywhere.
        if (text != nullptr && text->shownText().empty()) continue;
        if (!Inside(shown, bounds)) {
            std::ostringstream s;
            s << PathOf(graphic->gameObject()) << " at " << Describe(shown) << " leaves " << Describe(bounds);
            faults.push_back(s.str());
        }
        // Pictures are done here; the two checks below are about letters.
        if (text == nullptr) continue;
        const Engine::UIRect local = rt->rect();
        // Screen pixels per local unit: a rectangle 50 high that covers 25 pixels gives 0.5, and a
        // font size of 40 then stands 20 pixels high. A rectangle without height counts as 1,
        // which avoids a division by zero.
        const float scale = local.height > 0 ? shown.height / local.height : 1.0f;
        const Engine::Vector2 needs = text->preferredSize();
        // Preferred size and rectangle are both in local units, so the pixel of slack is converted
        // too: at scale 0.5 it is 2 units.
        if (needs.x > local.width + kSlack / scale || needs.y > local.height + kSlack / scale) {
            std::ostringstream s;
            s << PathOf(text->gameObject()) << " \"" << text->shownText() << "\" needs " << static_cast<int>(needs.x) << " x "
              << static_cast<int>(needs.y) << " in " << static_cast<int>(local.width) << " x " << static_cast<int>(local.height);
            faults.push_back(s.str());
        }
        // The extra 0.01 keeps a text exactly at the limit from failing by float rounding.
        if (static_cast<float>(text->fontSize) * scale < MinTextPixels(screenWidth) - 0.01f) {
            std::ostringstream s;
            s << PathOf(text->gameObject()) << " \"" << text->shownText() << "\" is " << static_cast<float>(text->fontSize) * scale
              << " px high";
            faults.push_back(s.str());
        }
    }
    std::vector<const Engine::Button*> buttons;
    for (const Engine::Button* button : root->GetComponentsInChildren<Engine::Button>()) {
        // A button that cannot be pressed takes no part in the overlap check.
        if (button->enabled() && button->interactable) buttons.push_back(button);
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Starting at i + 1 reports a pair once and does not compare a button with itself.
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            // The cast is unchecked, so a button's transform has to be a RectTransform.
            const auto* a = static_cast<const Engine::RectTransform*>(buttons[i]->transform());
            const auto* b = static_cast<const Engine::RectTransform*>(buttons[j]->transform());
            if (OverlapArea(a->ScreenRect(), b->ScreenRect()) > kSlack * kSlack) {
                std::ostringstream s;
                s << "buttons " << PathOf(buttons[i]->gameObject()) << " and " << PathOf(buttons[j]->gameObject()) << " overlap";
                faults.push_back(s.str());
            }
        }
    }
    return faults;
}

}  // namespace ScreenAudit
