#pragma once

#include "engine/object/Instantiate.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/lobby/RoomItemView.h"
#include "menus/lobby/Scroller.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The room selection screen: a card per room of the table in the carousel, rebuilt at every show,
// opening on the dearest room the player can afford twice over.
class RoomSelection : public BaseView {
public:
    static inline Engine::Ref<RoomSelection> Instance;
    // Game-time seconds the players-online count may take to show more than one player.
    static constexpr float ONLINE_COUNT_WAIT_SECONDS = 5.0f;

    Engine::Ref<Scroller> scroller;
    Engine::PrefabFactory roomCardTemplate;
    Engine::PrefabFactory cricketRoomCardTemplate;
    Engine::Ref<Engine::Transform> parent;
    Engine::Ref<Engine::UI::Image> imageBg;
    Engine::Ref<Engine::Text> _superAimAmountText;
    Engine::RoutineHandle _onlinePlayersCo;

    void ShowView() override;
    void OnBack();
    void LoadRoomData();
    void SetBackGround();
    void SetAdBoosters();
    // One aim-assist use for a rewarded advert watched to its end.
    void OnSuperAimAdButtonClicked();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    Engine::Routine OnlinePlayers();
};

}  // namespace Kovra::Verivi
