#pragma once

#include "core/VeriviGame.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "menus/MainView.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The home page: the five online variant buttons, the offline modes button and the back key. Half
// a second after each showing it raises the home refresh, which opens the greeting popups.
class HomeView : public BaseView {
public:
    static inline Engine::Ref<HomeView> Instance;
    static constexpr float kRefreshDelay = 0.5f;
    static constexpr int kHomePage = 2;

    // True while a home page view is enabled; the back key reads it.
    static inline bool isEnable = false;
    // True until the first enable ends.
    bool isNewInstance = true;

    Engine::Ref<MainView> mainView;
    // The menu registry's room selection, offline modes and quit views, handed over by the
    // scene's assembly.
    Engine::Ref<Engine::GameObject> roomSelection;
    Engine::Ref<Engine::GameObject> offlineModes;
    Engine::Ref<BaseView> quitView;

    virtual void OnPlayBlackAndWhiteVeriviGame();
    virtual void OnPlayDiscPool();
    virtual void OnPlayFreeStyle();
    virtual void OnPlayCricket();
    virtual void OnPlayCricketStyle();
    // Opens the room selection in place of the home root.
    void OnPlay();
    // Opens the offline modes over the home screen.
    void OnModeButtonClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPlay(VeriviGame veriviGame);
    void OnBackKey();
    Engine::Routine RaiseHomePanelUpdateLater();

    // The first frame raises the first refresh, so an enable before it (a wake with the scene)
    // raises none.
    bool started_ = false;
};

}  // namespace Kovra::Verivi
