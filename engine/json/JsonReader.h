/*
 * Reading walks the tree recursively: Read picks a branch from the target type at compile time,
 * and a record's Reflect calls back into operator() for its fields, which look up their keys in
 * the current object and call Read again. The current object, the path of keys and indices, and
 * the failure flag are shared by the whole walk. The first failure fixes the error text and turns
 * later field visits into no-ops. Records are filled in place, so a failed read can leave one half
 * updated; JsonUtility and JsonSerializer therefore read into a separate value and move it out on
 * success.
 */
#pragma once

#include <charconv>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/EnumNames.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/JsonTypes.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Engine {

// Reads a tree into a value in one of the two forms, stopping at the first value of the wrong
// kind; Error then says what and where. It is also the field visitor handed to a record's Reflect.
//
// Both forms keep a field's value when its key is missing and ignore keys the record does not
// have. They differ in what a key matches (the engine form: the exact name; the general form:
// the exact name, else the name in any letter case) and in null: the engine form treats a null
// like a missing key, the general form empties nullable values, texts, lists and dictionaries,
// resets a record, and refuses null for numbers, booleans, enumerations, dates and spans.
template <JsonForm Form>
class JsonReader {
public:
    static constexpr bool kGeneral = Form == JsonForm::General;

    template <class T>
    bool Read(const Json& node, T& out) {
        using namespace JsonTraits;
        // Null is settled before the type branches, so none of them has to deal with it.
        if (node.is_null()) return ReadNull(out);
        // bool counts as an integral type in C++, so it must be tested before the integer branch,
        // which would otherwise accept numbers for it.
        if constexpr (std::is_same_v<T, bool>) {
            if (!node.is_boolean()) return Expected("a boolean", node);
            out = node.get<bool>();
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            return ReadEnum(node, out);
        } else if constexpr (std::is_integral_v<T>) {
            return ReadInteger(node, out);
        } else if constexpr (std::is_same_v<T, float>) {
            const auto v = JsonDocument::ToFloat(node);
            if (!v) return Expected("a number that fits a float", node);
            out = *v;
            return true;
        } else if constexpr (std::is_same_v<T, double>) {
            const auto v = JsonDocument::ToDouble(node);
            if (!v) return Expected("a number that fits a double", node);
            out = *v;
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!node.is_string()) return Expected("a text", node);
            out = node.get<std::string>();
            return true;
        } else if constexpr (std::is_same_v<T, DateTime>) {
            static_assert(kGeneral, "the engine JSON form has no date-times");
            // The kind is tested first because get_ref throws on a node that is not a string,
            // while this reader reports errors by return value.
            const auto v = node.is_string() ? DateTime::ParseRoundTrip(node.get_ref<const std::string&>()) : std::nullopt;
            if (!v) return Expected("a date-time text \"yyyy-MM-ddTHH:mm:ss[.fffffff][zone]\"", node);
            out = *v;
            return true;
        } else if constexpr (std::is_same_v<T, TimeSpan>) {
            static_assert(kGeneral, "the engine JSON form has no time spans");
            const auto v = node.is_string() ? TimeSpan::Parse(node.get_ref<const std::string&>()) : std::nullopt;
            if (!v) return Expected("a time span text \"[-][d.]hh:mm:ss[.fffffff]\"", node);
            out = *v;
            return true;
        } else if constexpr (IsOptional<T>::value) {
            static_assert(kGeneral, "the engine JSON form has no nulls");
            // The content is read into a new value, not over the present one: keys missing in the
            // text get the defaults of the inner type, and a failure leaves the old optional
            // alone.
            typename T::value_type value{};
            if (!Read(node, value)) return false;
            out = std::move(value);
            return true;
        } else if constexpr (IsOwningPointer<T>::value) {
            static_assert(kGeneral, "the engine JSON form has no nulls");
            // A unique_ptr converts to either owning pointer type. The old pointee is replaced,
            // not updated, so other holders of a shared_ptr keep the old object.
            auto value = std::make_unique<typename T::element_type>();
            if (!Read(node, *value)) return false;
            out = std::move(value);
            return true;
        } else if constexpr (IsVector<T>::value) {
            if (!node.is_array()) return Expected("a list", node);
            T list;
            list.reserve(node.size());
            for (std::size_t i = 0; i < node.size(); ++i) {
                // Each item starts from its default, which in the engine form is what a null
                // leaves behind: [1, null, 3] read into a list of int gives 1, 0, 3.
                typename T::value_type item{};
                path_.push_back('[' + std::to_string(i) + ']');
                // On failure the step stays on the path; that does no harm, since Fail has already
                // built its text and no further field is read.
                if (!Read(node[i], item)) return false;
                path_.pop_back();
                list.push_back(std::move(item));
            }
            out = std::move(list);
            return true;
        } else if constexpr (IsStringMap<T>::value) {
            static_assert(kGeneral, "the engine JSON form has no dictionaries");
            if (!node.is_object()) return Expected("an object", node);
            T map;
            for (auto it = node.begin(); it != node.end(); ++it) {
                typename T::mapped_type item{};
                path_.push_back(it.key());
                if (!Read(it.value(), item)) return false;
                path_.pop_back();
                map.insert_or_assign(it.key(), std::move(item));
            }
            out = std::move(map);
            return true;
        } else if constexpr (JsonRecord<T>) {
            if (!node.is_object()) return Expected("an object", node);
            // Nested records overwrite object_ during Reflect, so the outer object is put back
            // afterwards; without that, the outer record's remaining fields would be looked up in
            // the inner object.
            const Json* outer = object_;
            object_ = &node;
            out.Reflect(*this);
            object_ = outer;
            // Reflect's result is not used, so the flag is the only sign that one of the fields
            // failed.
            return !failed_;
        } else {
            static_assert(JsonTraits::kAlwaysFalse<T>, "this type has no JSON form");
        }
    }

    template <class U>
    void operator()(std::string_view name, U& field) {
        // Reflect cannot be stopped midway, so the fields after a failure are still visited;
        // skipping them keeps the first error from being overwritten.
        if (failed_) return;
        const Json* member = JsonDocument::Find(*object_, name, kGeneral);
        if (!member) return;
        path_.emplace_back(name);
        if (Read(*member, field)) path_.pop_back();
    }

    // Where the first failure happened and what was found there.
    std::string Error() const { return error_; }

private:
    template <class T>
    bool ReadNull(T& out) {
        using namespace JsonTraits;
        // The target keeps its value, which makes a null act like a missing key.
        if constexpr (!kGeneral) {
            return true;
        } else if constexpr (IsOptional<T>::value || IsOwningPointer<T>::value) {
            out.reset();
            return true;
        } else if constexpr (std::is_same_v<T, std::string> || IsVector<T>::value || IsStringMap<T>::value) {
            out.clear();
            return true;
        } else if constexpr (JsonRecord<T>) {
            out = T{};
            return true;
        } else {
            return Fail("null where a value is required");
        }
    }

    template <class T>
    bool ReadInteger(const Json& node, T& out) {
        if constexpr (std::is_signed_v<T>) {
            const auto v = JsonDocument::ToInt64(node);
            // The 64-bit value is checked against the narrower type before the cast: 200 for an
            // 8-bit signed field exceeds 127 and is refused instead of wrapping to -56.
            if (!v || *v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max()) {
                return Expected("a whole number that fits", node);
            }
            out = static_cast<T>(*v);
        } else {
            // Unsigned targets convert separately because the upper half of the 64-bit unsigned
            // range does not fit a signed 64-bit integer.
            const auto v = JsonDocument::ToUInt64(node);
            if (!v || *v > std::numeric_limits<T>::max()) return Expected("a whole number that fits", node);
            out = static_cast<T>(*v);
        }
        return true;
    }

    template <class E>
    bool ReadEnum(const Json& node, E& out) {
        using Underlying = std::underlying_type_t<E>;
        if (kGeneral && node.is_string()) {
            const auto& text = node.get_ref<const std::string&>();
            if constexpr (NamedEnum<E>) {
                // Two full passes let an exact match anywhere in the table win over an earlier one
                // that differs in case: with names "a" and "A", the text "A" gives the second.
                for (bool ignoreCase : {false, true}) {
                    for (const auto& [value, name] : EnumNames<E>::values) {
                        if (ignoreCase ? EqualsIgnoringCase(name, text) : name == text) {
                            out = value;
                            return true;
                        }
                    }
                }
            }
            Underlying number{};
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
            // The whole text must be a number: "7" passes, while "7x", " 7" and an empty text
            // fail. The number need not belong to a named value.
            if (ec == std::errc{} && end == text.data() + text.size()) {
                out = static_cast<E>(number);
                return true;
            }
            return Fail("\"" + text + "\" names no value of the enumeration");
        }
        Underlying number{};
        if (!ReadInteger(node, number)) return false;
        out = static_cast<E>(number);
        return true;
    }

    static bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
            if (lower(a[i]) != lower(b[i])) return false;
        }
        return true;
    }

    bool Expected(const char* what, const Json& found) {
        return Fail(std::string("expected ") + what + ", found " + JsonDocument::Describe(found));
    }

    bool Fail(const std::string& what) {
        std::string where = "$";
        // Index steps carry their own bracket and other steps get a dot, so the steps items, [2],
        // name give $.items[2].name.
        for (const auto& step : path_) where += !step.empty() && step.front() == '[' ? step : "." + step;
        error_ = "at " + where + ": " + what;
        failed_ = true;
        return false;
    }

    // Borrowed from the caller's tree; set only while a record's Reflect runs, which is when
    // operator() may be called.
    const Json* object_ = nullptr;
    std::vector<std::string> path_;
    std::string error_;
    // Never cleared, so a reader that has failed cannot be used for another document.
    bool failed_ = false;
};

}  // namespace Engine
