#pragma once

#include <memory>

#include "board/player/ActionHandler.h"
#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/GameplayUIManager.h"
#include "core/DDOL.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/InterfaceSystems.h"
#include "flow/GameManager.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "scenes/GameScenes.h"
#include "scenes/PersistentObjects.h"
#include "tests/support/TestApp.h"

namespace Testing {

// A run of the real game from the scene flow's object on: the four scenes registered, the shared
// objects made (with the built-in rule variants), optionally `variant` given to the manager in place
// of its black-and-white rules, and a match of two people on one phone launched as the offline
// menu launches it. The app is the caller's (headless or with a window); a given variant must
// outlive the run.
class OnePhoneMatch {
public:
    explicit OnePhoneMatch(TestApp& app, Kovra::Verivi::BaseVeriviGame* variant = nullptr) : app_(app) {
        Engine::PlayerPrefs::OpenInMemory();
        Kovra::Verivi::DDOL::objs().clear();
        Engine::InstallInterface(app_.app());
        Engine::Input::SetScreenSize({1080, 1920});
        app_.app().AddSystem(std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::NullAudioBackend>()));
        Scenes::RegisterAll();
        manager_ = Scenes::CreatePersistentObjects();
        if (variant != nullptr) manager_->blackAndWhiteVeriviGame = variant;
    }
    ~OnePhoneMatch() {
        Kovra::Verivi::GamePlayPopupHandler::Instance.reset();
        Kovra::Verivi::GameplayUIManager::Instance.reset();
        Kovra::Verivi::GameManager::Instance.reset();
        Kovra::Verivi::DDOL::objs().clear();
    }
    OnePhoneMatch(const OnePhoneMatch&) = delete;
    OnePhoneMatch& operator=(const OnePhoneMatch&) = delete;

    Kovra::Verivi::GameManager& manager() const { return *manager_; }
    Kovra::Verivi::BaseGameMode* mode() const { return manager_->currentGameMode; }
    Kovra::Verivi::BasePlayer* current() const { return mode() != nullptr ? mode()->currentPlayer.get() : nullptr; }

    // The offline menu's launch, run in a frame's update step as its button would run it.
    void Launch() {
        app_.StepWith([this] {
            manager_->isOfflineGame = true;
            manager_->SetDefaultCoinCount();
            manager_->StartOfflineGame();
        });
    }

    // Steps until the current player may place and aim (its aim action is active).
    bool WaitForAim(double maxSeconds = 15.0) {
        return app_.StepUntil(
            [this] {
                const Kovra::Verivi::BasePlayer* player = current();
                const Kovra::Verivi::ActionHandler* handler = player != nullptr ? player->actionHandler.get() : nullptr;
                return handler != nullptr && handler->currentAction && handler->currentAction.get() == handler->strikerAimAction.get();
            },
            static_cast<int>(maxSeconds * 60.0));
    }

    // A world point in the input's screen pixels (bottom-left origin).
    static Engine::Vector2 Screen(Engine::Vector3 world) {
        const Engine::Vector3 s = Engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A point of the 1080 × 1920 canvas given from its centre, in the input's screen pixels.
    static Engine::Vector2 CanvasPoint(float x, float y) { return {540.0f + x, 960.0f + y}; }

private:
    TestApp& app_;
    Kovra::Verivi::GameManager* manager_ = nullptr;
};

}  // namespace Testing
