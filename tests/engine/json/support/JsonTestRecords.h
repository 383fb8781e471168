/*
 * Supplies the sample records and enums that the JSON tests write and read. Each record's Reflect
 * passes its keys and members by reference to a visitor, so the same code can serve a writer that
 * reads the members and a reader that assigns them. The order of those calls sets the order of
 * keys in the text. Several defaults are non-zero, which lets a test tell a member left alone from
 * one set to zero.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/EnumNames.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Engine::JsonTest {

enum class CoinType { A = 0, B = 1, KING = 2, AB = 3, NONE = 4 };
// Has no EnumNames specialization, unlike CoinType, so text can name its values only by number.
enum class Unnamed { Zero = 0, Seven = 7 };

struct Skill {
    int level = 1;
    float accuracy = 0.5f;
    template <class V>
    void Reflect(V& v) {
        v("level", level);
        v("accuracy", accuracy);
    }
    bool operator==(const Skill&) const = default;
};

// Field names out of alphabetical order, so a writer that sorts keys shows.
struct Progress {
    int zeta = 100;
    int alpha = 5;
    std::string name;
    bool noAds = false;
    CoinType coin = CoinType::A;
    Skill skill;
    std::vector<int> levels;
    std::vector<Skill> history;
    // Tests read INT64_MAX into this, a value a double cannot hold exactly.
    std::int64_t big = 0;
    double ratio = 0.0;
    template <class V>
    void Reflect(V& v) {
        v("zeta", zeta);
        v("alpha", alpha);
        v("name", name);
        v("noAds", noAds);
        v("coin", coin);
        v("skill", skill);
        v("levels", levels);
        v("history", history);
        v("big", big);
        v("ratio", ratio);
    }
    bool operator==(const Progress&) const = default;
};

// A record of the general form with every kind of value the engine form lacks.
struct Chests {
    std::optional<std::string> owner;
    std::optional<int> slot;
    // Makes the record move-only, so tests compare it member by member instead of copying it.
    std::unique_ptr<Skill> bonus;
    std::map<std::string, std::string> texts;
    DateTime unlockAt;
    TimeSpan duration;
    std::vector<std::vector<int>> grid;
    CoinType coin = CoinType::A;
    Unnamed unnamed = Unnamed::Zero;
    template <class V>
    void Reflect(V& v) {
        v("owner", owner);
        v("slot", slot);
        v("bonus", bonus);
        v("texts", texts);
        v("unlockAt", unlockAt);
        v("duration", duration);
        v("grid", grid);
        v("coin", coin);
        v("unnamed", unnamed);
    }
};

struct FloatBox {
    float value = 0.0f;
    template <class V>
    void Reflect(V& v) {
        v("value", value);
    }
};

struct DoubleBox {
    double value = 0.0;
    template <class V>
    void Reflect(V& v) {
        v("value", value);
    }
};

}  // namespace Engine::JsonTest

// Stands outside the namespace above because a template can be specialized only in a namespace
// that encloses it. A new CoinType value needs a row here before its name can be read.
template <>
struct Engine::EnumNames<Engine::JsonTest::CoinType> {
    using C = Engine::JsonTest::CoinType;
    static constexpr std::pair<C, std::string_view> values[] = {
        {C::A, "A"}, {C::B, "B"}, {C::KING, "KING"}, {C::AB, "AB"}, {C::NONE, "NONE"}};
};
