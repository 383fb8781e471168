#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/JsonDocument.h"
#include "engine/json/JsonTypes.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Engine {

// Turns a value into a tree in one of the two forms. It is also the field visitor handed to a
// record's Reflect, which is why a record's fields arrive through operator().
template <JsonForm Form>
class JsonWriter {
public:
    // Nothing when the value is left out: a pointer back to a record that is being written.
    template <class T>
    std::optional<Json> Write(const T& value) {
        using namespace JsonTraits;
        constexpr bool general = Form == JsonForm::General;
        if constexpr (std::is_same_v<T, bool>) {
            return Json(value);
        } else if constexpr (std::is_enum_v<T>) {
            return Write(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_integral_v<T>) {
            return Json(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return JsonDocument::FloatNumber(value);
        } else if constexpr (std::is_same_v<T, double>) {
            return JsonDocument::DoubleNumber(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Json(value);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            static_assert(general, "the engine JSON form has no date-times");
            return Json(value.ToRoundTripString());
        } else if constexpr (std::is_same_v<T, TimeSpan>) {
            static_assert(general, "the engine JSON form has no time spans");
            return Json(value.ToString());
        } else if constexpr (IsOptional<T>::value) {
            static_assert(general, "the engine JSON form has no nulls");
            return value ? Write(*value) : std::optional<Json>(Json(nullptr));
        } else if constexpr (IsOwningPointer<T>::value) {
            static_assert(general, "the engine JSON form has no nulls");
            return WritePointee(value.get());
        } else if constexpr (IsVector<T>::value) {
            Json list = Json::array();
            for (const auto& item : value) {
                if (auto node = Write(static_cast<const typename T::value_type&>(item))) list.push_back(std::move(*node));
            }
            return list;
        } else if constexpr (IsStringMap<T>::value) {
            static_assert(general, "the engine JSON form has no dictionaries");
            Json object = Json::object();
            for (const auto& [key, item] : value) {
                if (auto node = Write(item)) object[key] = std::move(*node);
            }
            return object;
        } else if constexpr (JsonRecord<T>) {
            Json object = Json::object();
            Json* outer = current_;
            current_ = &object;
            open_.push_back(&value);
            // Reflect is one member template for reading and writing; writing only reads the fields.
            const_cast<T&>(value).Reflect(*this);
            open_.pop_back();
            current_ = outer;
            return object;
        } else {
            static_assert(JsonTraits::kAlwaysFalse<T>, "this type has no JSON form");
        }
    }

    template <class U>
    void operator()(std::string_view name, const U& field) {
        if (auto node = Write(field)) (*current_)[std::string(name)] = std::move(*node);
    }

private:
    template <class U>
    std::optional<Json> WritePointee(const U* pointee) {
        if (!pointee) return Json(nullptr);
        if (std::find(open_.begin(), open_.end(), static_cast<const void*>(pointee)) != open_.end()) {
            return std::nullopt;
        }
        return Write(*pointee);
    }

    // The records being written, outermost first: a pointer to one of them closes a loop.
    std::vector<const void*> open_;
    Json* current_ = nullptr;
};

}  // namespace Engine
