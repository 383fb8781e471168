#pragma once

#include <string>
#include <vector>

#include "core/RoomModel.h"
#include "core/VeriviGame.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/anim/Flip.h"
#include "menus/anim/TimedObjectFloatAnimation.h"

namespace Kovra::Verivi {

// One room's card in the carousel: its fee, prize, pieces, rules, lock and players online, and the
// play gate that turns a tap on play into the match settings and the matchmaking screen.
class RoomItemView : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> frontCityIcon;
    Engine::Ref<Engine::UI::Image> backCityIcon;
    Engine::Ref<Engine::UI::Image> winAmountBG;
    Engine::Ref<Engine::Text> winAmountText;
    Engine::Ref<Engine::UI::Image> onlinePlayersBG;
    Engine::Ref<Engine::Text> onlinePlayersText;
    Engine::Ref<Engine::Text> entryFeeText;
    Engine::Ref<Engine::UI::Image> infoButtonImage;
    Engine::Ref<Engine::Text> pucksCountText;
    Engine::Ref<Engine::Text> gameTypeText;
    // The faces the room's colour gradient is painted on.
    Engine::Ref<Engine::UI::Image> roomGradiant;
    Engine::Ref<Engine::UI::Image> backRoomGradiant;
    std::vector<Engine::Ref<Engine::UI::Image>> rulesBG;
    std::vector<Engine::Ref<Engine::Text>> ruleTexts;
    Engine::Ref<Kovra::Flip> flip;
    Engine::Ref<Engine::UI::Image> lockPanel;
    Engine::Ref<TimedObjectFloatAnimation> lockPanelAnim;
    Engine::Ref<Engine::Text> unlockAtText;
    Engine::Ref<Engine::Text> veriviPassPointText;
    float stadiumOffsetInCricketStyleInY = 25.0f;
    RoomModel roomData;

    // The card's texts, pictures and lock for the room in the current variant.
    void SetRoomDetail(const RoomModel& room);
    // The estimate of players online from the room service's count.
    void SetOnlinePlayersPercentage(int playersOnline);
    // The play gate.
    void OnPlay();

    // The variant's name as the cards show it.
    static std::string GetGameModeEvent(std::optional<VeriviGame> variant);
    // The estimate a card shows for a count of players online and a room share in percent.
    static std::string OnlineEstimate(int playersOnline, float percentage);

private:
    void SetFaces(int roomId, bool stadium, float iconShift);
    void FillCommon(const std::string& name);
};

}  // namespace Kovra::Verivi
