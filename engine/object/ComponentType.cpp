#include "engine/object/ComponentType.h"

#include <typeindex>
#include <unordered_map>

namespace Engine {

int ComponentType::Register(const std::type_info& type) {
    // type_index compares the names where two type_info objects of one class could exist (shared
    // libraries), so each class gets one number whatever its type_info's address.
    static std::unordered_map<std::type_index, int> numbers;
    const auto [it, added] = numbers.try_emplace(std::type_index(type), static_cast<int>(numbers.size()));
    return it->second;
}

}  // namespace Engine
