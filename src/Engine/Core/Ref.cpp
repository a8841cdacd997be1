/*
 * Builds the error for using an absent Ref, naming the type by its registered full name or else by
 * its type_info name.
 */
#include "Engine/Core/Ref.h"

#include "Engine/Reflection/Type.h"

namespace Engine::detail {

void ThrowMissingReference(const std::type_info& type, bool empty) {
    const Type* registered = Type::FromId(type);
    const std::string name = registered ? registered->FullName() : std::string(type.name());
    if (empty) throw MissingReferenceError("missing reference: no " + name + " was assigned");
    throw MissingReferenceError("missing reference: the " + name + " has been destroyed");
}

}  // namespace Engine::detail
