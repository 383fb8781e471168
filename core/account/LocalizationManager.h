#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The text lookup of the views; every text is its own translation for now.
class LocalizationManager : public Engine::Component {
public:
    static inline Engine::Ref<LocalizationManager> Instance;

    std::string GetTranslation(const std::string& text) const { return text; }
    // The lookup with or without the component in the scene.
    static std::string Translate(const std::string& text) {
        return Instance ? Instance->GetTranslation(text) : text;
    }

protected:
    void Awake() override { Instance = Engine::Ref<LocalizationManager>(this); }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = {};
    }
};

}  // namespace Kovra::Verivi
