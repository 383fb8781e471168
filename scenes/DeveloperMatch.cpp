/*
 * Turns a text request into a running match, or into a sentence saying why none was started.
 * DeveloperMatchRefusal checks the text alone, and StartDeveloperMatch runs the same check before
 * it creates the shared objects and looks up the variant's rules and the room. The match is then
 * set up from that room and launched, either against the computer or for two players on one phone.
 * An empty result means that no refusal was met. The parsed request holds views into the caller's
 * text, which has to stay alive during the call.
 */
#include "scenes/DeveloperMatch.h"

#include <charconv>

#include "core/DDOL.h"
#include "core/DataManager.h"
#include "core/RoomData.h"
#include "core/RoomManager.h"
#include "core/VeriviGame.h"
#include "engine/object/GameObject.h"
#include "flow/GameManager.h"
#include "rules/BaseVeriviGame.h"
#include "rules/MatchSetUp.h"
#include "rules/OfflineAIGameMode.h"
#include "scenes/PersistentObjects.h"
#include "scenes/VariantRegistry.h"

namespace Scenes {

using namespace Kovra::Verivi;

namespace {

// Names are matched and listed from this array alone, so a variant left out of it is refused as
// unknown.
constexpr VeriviGame kVariants[] = {VeriviGame::BLACK_AND_WHITE, VeriviGame::DISC_POOL, VeriviGame::FREE_STYLE,
                                    VeriviGame::CRICKET, VeriviGame::CRICKET_STYLE};

// "VARIANT" or "VARIANT:ROOM_ID".
struct Request {
    std::string_view variant;
    std::optional<int> roomId;
    // Tells an id that could not be read from an id that was not given; roomId is empty in both
    // cases.
    bool roomReadable = true;
};

// Splits at the first colon. "CRICKET:3" gives the variant "CRICKET" and room 3, while "CRICKET"
// keeps the whole text as the variant and leaves roomId empty.
Request Parse(std::string_view text) {
    Request request{text, std::nullopt, true};
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return request;
    request.variant = text.substr(0, colon);
    const std::string_view id = text.substr(colon + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // Both tests are needed: the error covers "CRICKET:" with no digits and numbers too large for
    // an int, the end position covers "CRICKET:3x", where reading stops before the x.
    if (error != std::errc() || end != id.data() + id.size()) request.roomReadable = false;
    else request.roomId = value;
    return request;
}

// The records the room rules read (the room table and the selected room), made as the start-up
// makes them when this run did not come through the menus.
RoomManager* MatchRecords() {
    // The existing records are reused only when both managers are present.
    if (RoomManager* rooms = RoomManager::Instance.get(); rooms != nullptr && DataManager::Instance) return rooms;
    Engine::GameObject* root = Engine::GameObject::Create("DataManager");
    root->AddComponent<DDOL>();
    if (!DataManager::Instance) root->AddComponent<DataManager>();
    auto* rooms = root->AddComponent<RoomManager>();
    if (auto table = RoomData::LoadFromAssets()) rooms->roomData = std::make_shared<RoomData>(*table);
    return rooms;
}

std::string VariantList() {
    std::string list;
    for (VeriviGame v : kVariants) {
        if (!list.empty()) list.append(", ");
        list.append(VeriviGameName(v));
    }
    return list;
}

// The comparison is exact, so "cricket" or a name with a trailing space finds nothing.
std::optional<VeriviGame> VariantNamed(std::string_view name) {
    for (VeriviGame v : kVariants)
        if (VeriviGameName(v) == name) return v;
    return std::nullopt;
}

std::string NotAVariant(std::string_view name) {
    std::string why = "'";
    why.append(name).append("' is not a rule variant; use one of ").append(VariantList());
    return why;
}

std::string NotARoomId(std::string_view request) {
    std::string why = "'";
    why.append(request).append("' does not end in a room id (VARIANT:ID)");
    return why;
}

std::string NoSuchRoom(int roomId) {
    std::string why = "the room table has no room ";
    why.append(std::to_string(roomId));
    return why;
}

std::string NotBuiltIn(std::string_view name) {
    std::string why = "this build has no ";
    why.append(name).append(" rules");
    return why;
}

// The computer's levels of the developer launch; the last looks online.
constexpr std::string_view kComputerLevels[] = {"EASY", "MEDIUM", "HARD", "FAKE_ONLINE"};
// Index of "FAKE_ONLINE" in kComputerLevels; the two have to change together.
constexpr int kFakeOnline = 3;
// The matchmaking screen shows the invented opponent this long before the match.
constexpr float kFakeOnlineReveal = 4.0f;

// The index found is also the difficulty number handed to the computer mode: EASY is 0, MEDIUM 1
// and HARD 2. The loop bound has to match the array's length.
std::optional<int> ComputerLevel(std::string_view name) {
    for (int i = 0; i < 4; ++i)
        if (kComputerLevels[i] == name) return i;
    return std::nullopt;
}

std::string NotAComputerLevel(std::string_view name) {
    std::string why = "'";
    why.append(name).append("' is not a computer level; use EASY, MEDIUM, HARD or FAKE_ONLINE");
    return why;
}

// The current variant and the room's set-up are in place before either kind of match is launched.
void StartComputerMatch(GameManager& game, BaseVeriviGame& rules, const RoomModel& room, int level) {
    OfflineAIGameMode* mode = game.offlineAIGameMode;
    if (mode == nullptr) return;
    game.currentVeriviGame = &rules;
    MatchSetUp::ForRoom(rules, room);
    if (level != kFakeOnline) {
        // As the offline menu starts one: no connection checks meanwhile.
        game.isOfflineGame = true;
        // Only 0 to 2 arrive here, since the fake online level takes the path below.
        mode->SetAIBehaviourDifficultyProfileForOfflineComputerAI(level);
        if (rules.veriviGame == VeriviGame::FREE_STYLE) game.StartOfflineAIFreeStyleGame(game.coinCount);
        else game.StartOfflineAIGame(true);
        return;
    }
    game.isOfflineGame = false;
    rules.numberOfMatchesPlayed = 0;
    mode->SetForFakeOnlineMode();
    mode->OnFetchFakeOnlinePlayerData(1);
    Engine::Ref<GameManager> manager(&game);
    // The start happens after this function has returned, so the callback asks the reference for
    // the manager again and does nothing if it is gone.
    game.StartCoroutine(GameManager::WaitAndCall(kFakeOnlineReveal, [manager] {
        if (GameManager* g = manager.get()) g->StartOfflineAIGame(true);
    }));
}

}  // namespace

std::optional<std::string> DeveloperMatchRefusal(std::string_view request, std::string_view computer) {
    // An empty level is valid and means a match without the computer, so it skips the lookup.
    if (!computer.empty() && !ComputerLevel(computer)) return NotAComputerLevel(computer);
    const Request parsed = Parse(request);
    if (!parsed.roomReadable) return NotARoomId(request);
    const std::optional<VeriviGame> variant = VariantNamed(parsed.variant);
    if (!variant) return NotAVariant(parsed.variant);
    // A known name is not enough: the variant also needs a row in the built-in table.
    for (const VariantRow& row : BuiltInVariants())
        if (row.type == *variant) return std::nullopt;
    return NotBuiltIn(parsed.variant);
}

std::optional<std::string> StartDeveloperMatch(std::string_view request, std::string_view computer) {
    // Passing this check means that the variant name and any computer level resolve, which is why
    // both are dereferenced below without a test.
    if (auto refused = DeveloperMatchRefusal(request, computer)) return refused;
    const Request parsed = Parse(request);
    const VeriviGame variant = *VariantNamed(parsed.variant);
    // The manager has to exist first, because the variant's rules are looked up in it.
    GameManager* game = CreatePersistentObjects();
    BaseVeriviGame* rules = VariantField(*game, variant);
    if (rules == nullptr) return NotBuiltIn(parsed.variant);
    // A request without an id asks for room 0.
    const RoomModel* room = MatchRecords()->GetRoomModel(parsed.roomId.value_or(0));
    if (room == nullptr) return NoSuchRoom(parsed.roomId.value_or(0));

    if (!computer.empty()) {
        StartComputerMatch(*game, *rules, *room, *ComputerLevel(computer));
        return std::nullopt;
    }
    // As the offline menus set a same-phone match up: no connection checks meanwhile.
    game->isOfflineGame = true;
    game->currentVeriviGame = rules;
    MatchSetUp::ForRoom(*rules, *room);
    // Free style is launched with the manager's coin count; disc pool and both cricket variants
    // share the default launch.
    switch (variant) {
        case VeriviGame::BLACK_AND_WHITE: game->StartOfflineGame(); break;
        case VeriviGame::FREE_STYLE: game->StartOfflineFreeStyleGame(game->coinCount); break;
        default: game->LoadOfflineGameplay(); break;
    }
    return std::nullopt;
}

}  // namespace Scenes
