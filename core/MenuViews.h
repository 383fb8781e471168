#pragma once

#include "engine/object/Binding.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The screens of the menus that the player records open or ask about. The menus give them their
// look; until then showing one only activates its object and keeps what it was asked to show.
class LevelUpView : public Engine::Component {
public:
    static inline Engine::Ref<LevelUpView> Instance;

    int level = 0;
    int gems = 0;

    virtual void ShowView(int levelReached, int gemsReward) {
        level = levelReached;
        gems = gemsReward;
        gameObject()->SetActive(true);
    }
    virtual void HideView() { gameObject()->SetActive(false); }

protected:
    void Awake() override {
        if (!Instance) Instance = Engine::Ref<LevelUpView>(this);
    }
};

// What the records ask of the home root view, which the menus build: the view binds itself here
// for as long as it lives.
class IHomeRoot {
public:
    static inline Engine::Binding<IHomeRoot> Instance;
    virtual bool IsShown() const = 0;

protected:
    ~IHomeRoot() = default;
};

}  // namespace Kovra::Verivi
