#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace Engine {

// One value of the settings store. A text is shared, not copied, between the store's values and
// the writes waiting for the disk: a player record of tens of KB is copied once per set.
using PrefText = std::shared_ptr<const std::string>;
using PrefValue = std::variant<int, float, PrefText>;

// The type tag kept beside each value in the database; a getter of one type never reads a value
// of another. The numbers are the ones on disk.
enum class PrefType : int { Int = 0, Float = 1, String = 2 };

inline PrefType TypeOf(const PrefValue& v) { return static_cast<PrefType>(v.index()); }

// Lets the maps of keys be searched by a string_view without making a string.
struct PrefKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using PrefMap = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;

// The writes of one frame, as the disk must end up after them: everything erased first when
// `clearFirst`, then each key set to its value or, without one, deleted. Only the last write of a
// key in the frame is kept; the order of different keys does not matter inside one transaction.
struct PrefsBatch {
    bool clearFirst = false;
    std::unordered_map<std::string, std::optional<PrefValue>, PrefKeyHash, std::equal_to<>> changes;

    bool empty() const { return !clearFirst && changes.empty(); }
};

}  // namespace Engine
