/*
 * Answers the computer-match mode's questions by forwarding them to the rank calculator and to the
 * tables the mode holds. Nothing is cached here, so each answer reflects those sources at the
 * moment of the call. When a source is absent, numbers come back as 0, names as an empty list and
 * the sprite as null, while setting a strength leaves the bot as it was.
 */
#include "ai/ComputerOpponentLink.h"

#include "ai/RankCalculator.h"
#include "ai/behaviour/AIBehaviour.h"
#include "ai/behaviour/AIProfiles.h"
#include "ai/behaviour/FakeAvatarSO.h"
#include "board/player/AIPlayer.h"
#include "rules/OfflineAIGameMode.h"

namespace Kovra::Verivi {

namespace {

// With three entries, ids 0 to 2 find one, while -1 and 3 give null. The result points into the
// mode's own list, so use it at once and don't keep it across changes to that list.
const FakeAvatarData* Entry(const OfflineAIGameMode* mode, int id) {
    if (mode == nullptr || !mode->fakeAvatarSO || id < 0) return nullptr;
    const auto& list = mode->fakeAvatarSO->fakeAvatarDataList;
    return static_cast<std::size_t>(id) < list.size() ? &list[static_cast<std::size_t>(id)] : nullptr;
}

}  // namespace

// The scope held in binding_ is created here and destroyed in OnDestroy, which ties the binding to
// this component's life.
void ComputerOpponentLink::Awake() { binding_.emplace(IComputerOpponent::Instance, *this); }

void ComputerOpponentLink::OnDestroy() { binding_.reset(); }

int ComputerOpponentLink::BotIndex(int winStreak) const {
    return RankCalculator::Instance ? RankCalculator::Instance->GetBotIndex(winStreak) : 0;
}

int ComputerOpponentLink::BotOpponentValue() const {
    return RankCalculator::Instance ? RankCalculator::Instance->botOpponentValue : 0;
}

int ComputerOpponentLink::GameWinPercentage() const {
    return RankCalculator::Instance ? RankCalculator::Instance->gameWinPercentage : 0;
}

void ComputerOpponentLink::SetStrength(AIPlayer& bot, int strength) const {
    const OfflineAIGameMode* mode = computerGameMode.get();
    // The cast gives null both for a bot without a behaviour and for one with another kind of
    // behaviour; either keeps the profile it has.
    auto* behaviour = dynamic_cast<AIBehaviour*>(bot.aiBehaviour.get());
    if (mode == nullptr || !mode->aiProfiles || behaviour == nullptr) return;
    behaviour->SetAIBehaviour(mode->aiProfiles->GetAIBehaviourProfile(strength));
}

int ComputerOpponentLink::FakeAvatarCount() const {
    const OfflineAIGameMode* mode = computerGameMode.get();
    return mode != nullptr && mode->fakeAvatarSO ? static_cast<int>(mode->fakeAvatarSO->fakeAvatarDataList.size()) : 0;
}

std::vector<std::string> ComputerOpponentLink::FakeNames(int fakeAvatarId) const {
    const FakeAvatarData* entry = Entry(computerGameMode.get(), fakeAvatarId);
    return entry != nullptr ? entry->fakeNames : std::vector<std::string>{};
}

Engine::SpritePtr ComputerOpponentLink::FakeAvatarSprite(int fakeAvatarId) const {
    const FakeAvatarData* entry = Entry(computerGameMode.get(), fakeAvatarId);
    return entry != nullptr ? entry->avatarSprite : nullptr;
}

}  // namespace Kovra::Verivi
