/*
 * Builds the text that names a callback for the log, resolving the component by id again because
 * the callback may have destroyed it.
 */
#include "engine/object/CallbackGuard.h"

#include <typeinfo>

#include "engine/object/Component.h"

namespace Engine {

std::string CallbackGuard::Describe(ObjectId id, std::string_view callback) {
    const auto* c = dynamic_cast<const Component*>(Object::Resolve(id));
    if (c == nullptr) return std::string(callback) + " of a component destroyed meanwhile";
    std::string text = std::string(callback) + " of " + Boundary::TypeName(typeid(*c));
    // name() reads through gameObject_, so an unattached component is described by type alone.
    if (c->gameObject() != nullptr) text += " on '" + c->name() + "'";
    return text;
}

}  // namespace Engine
