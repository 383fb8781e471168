#pragma once

#include <vector>

namespace Kovra::Verivi {

enum class StateType { POWER = 0, AIM_LENGTH = 1, TIME_OF_SHOT = 2 };

inline constexpr int STAT_COUNT = 3;
// Stat values are on a scale of 1 to 10; views fill their bars with value / 10.
inline constexpr int STAT_SCALE_MIN = 1;
inline constexpr int STAT_SCALE_MAX = 10;

struct StateValue {
    StateType stateType = StateType::POWER;
    int value = 0;

    StateValue() = default;
    StateValue(StateType type, int v) : stateType(type), value(v) {}

    bool operator==(const StateValue&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("stateType", stateType);
        v("value", value);
    }
};

// A striker's stats in the order POWER, AIM_LENGTH, TIME_OF_SHOT; readers and the raise rule rely
// on that order by position.
struct StrikerStats {
    std::vector<StateValue> stateValues;

    bool operator==(const StrikerStats&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("stateValues", stateValues);
    }

    static StrikerStats Of(int power, int aimLength, int timeOfShot) {
        return {{{StateType::POWER, power}, {StateType::AIM_LENGTH, aimLength}, {StateType::TIME_OF_SHOT, timeOfShot}}};
    }

    // The raise rule: the position of the stat with the smallest value among those below the limit
    // at the same position (the earliest on a tie); -1 when every stat has reached its limit.
    int MinimumValuedIndex(const std::vector<StateValue>& limits) const {
        int best = -1;
        for (std::size_t i = 0; i < stateValues.size() && i < limits.size(); ++i) {
            if (stateValues[i].value >= limits[i].value) continue;
            if (best < 0 || stateValues[i].value < stateValues[static_cast<std::size_t>(best)].value)
                best = static_cast<int>(i);
        }
        return best;
    }
    StateValue* GetMinimumValuedState(const std::vector<StateValue>& limits) {
        const int i = MinimumValuedIndex(limits);
        return i < 0 ? nullptr : &stateValues[static_cast<std::size_t>(i)];
    }
    const StateValue* GetMinimumValuedState(const std::vector<StateValue>& limits) const {
        const int i = MinimumValuedIndex(limits);
        return i < 0 ? nullptr : &stateValues[static_cast<std::size_t>(i)];
    }

    int Sum() const {
        int sum = 0;
        for (const StateValue& s : stateValues) sum += s.value;
        return sum;
    }
};

}  // namespace Kovra::Verivi
