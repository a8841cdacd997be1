/*
 * Finds the registered type of an object's dynamic class, caching the lookup in the object, and
 * builds the text that names an object in messages.
 */
#include "Engine/Core/Object.h"

#include <stdexcept>
#include <typeinfo>

#include "Engine/Core/EngineObject.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Reflection/TypeOf.h"

namespace Engine {

namespace detail {
Type& TypeSlot(std::type_index id, bool& created);
}

const Type& Object::GetType() const {
    const Type& type = ConcreteType();
    // The lookup yields a Type even for a class that was never registered, so this has to be
    // checked before handing it out.
    if (!type.IsRegistered()) {
        throw std::logic_error(std::string("the class ") + typeid(*this).name() +
                               " is not registered with the type registry");
    }
    return type;
}

void Object::FindConcreteType(const std::type_info& dynamicClass) const {
    bool created = false;
    type_ = &detail::TypeSlot(dynamicClass, created);
    typeKey_ = &dynamicClass;
}

std::string TextForm(const Object& object) {
    // The cast gives null for anything but an engine object, which then falls through to the bare
    // type name. Either way an unregistered class makes GetType throw.
    if (const auto* engineObject = static_cast<const EngineObject*>(TypeOf<EngineObject>().Cast(&object))) {
        return engineObject->name() + " (" + object.GetType().FullName() + ")";
    }
    return object.GetType().FullName();
}

}  // namespace Engine
