#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "core/Logger.h"
#include "core/NeighbourCalls.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The avatars, frames and emotes the player has unlocked. Pictures, the default unlock state and
// its stored copy come with the cosmetics tables.
class CosmeticsManager : public Engine::Component {
public:
    static inline Engine::Ref<CosmeticsManager> Instance;

    std::vector<int> unlockedAvatars;
    std::vector<int> unlockedFrames;
    std::vector<int> unlockedEmotes;

    // The unlock record ("CosmeticsDataPrefs") comes with the cosmetics tables.
    void LoadData() { NeighbourCalls::Note("CosmeticsManager.LoadData"); }

    // Each takes the cosmetic's name: its kind followed by its number, e.g. "Avatar5".
    void OnAvatarUnlocked(std::string_view name) { Unlock(name, "Avatar", unlockedAvatars); }
    void OnFrameUnlocked(std::string_view name) { Unlock(name, "Frame", unlockedFrames); }
    void OnEmoteUnlocked(std::string_view name) { Unlock(name, "Emote", unlockedEmotes); }

protected:
    void Awake() override {
        if (!Instance) Instance = Engine::Ref<CosmeticsManager>(this);
    }

private:
    static void Unlock(std::string_view name, std::string_view kind, std::vector<int>& unlocked) {
        int id = 0;
        const auto digits = name.substr(std::min(kind.size(), name.size()));
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
        if (!name.starts_with(kind) || digits.empty() || ec != std::errc{} || end != digits.data() + digits.size()) {
            Logger::LogError("CosmeticsManager: not a " + std::string(kind) + " name: " + std::string(name));
            return;
        }
        if (std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end()) unlocked.push_back(id);
    }
};

}  // namespace Kovra::Verivi
