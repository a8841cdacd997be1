#include "Engine/Core/Object.h"

#include <stdexcept>
#include <typeinfo>

#include "Engine/Core/EngineObject.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

const Type& Object::GetType() const {
    const Type* type = Type::FromId(typeid(*this));
    if (type == nullptr || !type->IsRegistered()) {
        throw std::logic_error(std::string("the class ") + typeid(*this).name() +
                               " is not registered with the type registry");
    }
    return *type;
}

std::string TextForm(const Object& object) {
    if (const auto* engineObject = dynamic_cast<const EngineObject*>(&object)) {
        return engineObject->name() + " (" + object.GetType().FullName() + ")";
    }
    return object.GetType().FullName();
}

}  // namespace Engine
