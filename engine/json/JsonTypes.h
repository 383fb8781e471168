#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine {

// The two JSON forms of the engine. Engine: the form of JsonUtility (plain records, lists and
// scalars; enumerations as numbers; no nulls). General: the form of the general serialiser
// (also nullable values, dictionaries with text keys, date-times and time spans).
enum class JsonForm { Engine, General };

// A record declares its fields once, in declaration order, for every form:
//
//   struct PlayerData {
//       int coins = 0;
//       std::string name;
//       template <class V> void Reflect(V& v) { v("coins", coins); v("name", name); }
//   };
//
// A derived record calls its base's Reflect first, so its own fields follow the base's.
struct JsonFieldProbe {
    template <class U>
    void operator()(std::string_view, U&) {}
};

template <class T>
concept JsonRecord = std::is_class_v<T> && requires(T& t, JsonFieldProbe& probe) { t.Reflect(probe); };

namespace JsonTraits {

template <class T> struct IsVector : std::false_type {};
template <class U, class A> struct IsVector<std::vector<U, A>> : std::true_type {};

template <class T> struct IsOptional : std::false_type {};
template <class U> struct IsOptional<std::optional<U>> : std::true_type {};

template <class T> struct IsOwningPointer : std::false_type {};
template <class U> struct IsOwningPointer<std::unique_ptr<U>> : std::true_type {};
template <class U> struct IsOwningPointer<std::shared_ptr<U>> : std::true_type {};

template <class T> struct IsStringMap : std::false_type {};
template <class U, class C, class A> struct IsStringMap<std::map<std::string, U, C, A>> : std::true_type {};
template <class U, class H, class E, class A>
struct IsStringMap<std::unordered_map<std::string, U, H, E, A>> : std::true_type {};

template <class T>
inline constexpr bool kAlwaysFalse = false;

}  // namespace JsonTraits
}  // namespace Engine
