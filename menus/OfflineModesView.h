#pragma once

#include <functional>

#include "engine/object/Ref.h"
#include "menus/anim/PopUpInOutAnimation.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

class BaseGameMode;
class OfflineAIGameMode;

// The offline modes popup: two players on one phone, or a match against the computer at easy (0),
// medium (1) or hard (2). Every start is a black-and-white match of nine pucks in the first room.
class OfflineModesView : public BaseView {
public:
    static inline Engine::Ref<OfflineModesView> Instance;

    Engine::Ref<PopUpInOutAnimation> popUpAnimation;
    // The scene flow's two offline modes, handed over by the scene that makes this popup.
    Engine::Ref<BaseGameMode> localGameMode;
    Engine::Ref<OfflineAIGameMode> computerGameMode;
    // Brings the connection-lost message back; the scene flow owns it.
    std::function<void()> showConnectionLost;

    void ShowView() override;
    void HideView() override;
    void OnLocalModeClick();
    void OnPlayWithComputer(int difficultyMode);
    // A same-phone trial of the striker with that item index, in the room already chosen.
    void TryStriker(int strikerIndex);
    void OnClose();

    static OfflineModesView* Create();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Hides the popup and marks the coming match offline with nine pucks; false without a manager.
    bool PrepareStart();
    void SetUpLocalMode(int strikerIndex);
    static void SelectFirstRoom();
};

}  // namespace Kovra::Verivi
