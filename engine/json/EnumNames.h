#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

// The names of an enumeration's values, for readers that accept an enumeration by name. Writers
// always write the number. Specialise for an enumeration that may arrive by name:
//
//   template <> struct EnumNames<CoinType> {
//       static constexpr std::pair<CoinType, std::string_view> values[] = {
//           {CoinType::A, "A"}, {CoinType::B, "B"}, {CoinType::KING, "KING"}};
//   };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::values; };

}  // namespace Engine
