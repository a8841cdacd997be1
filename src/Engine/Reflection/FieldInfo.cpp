/*
 * Guards access to a field's value: typed reads and writes first compare the C++ type, then reach
 * the value through a checked cast of the object.
 */
#include "Engine/Reflection/FieldInfo.h"

#include <typeindex>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

void* FieldInfo::AddressIn(Object& object) const {
    void* instance = declaringType_->Cast(&object);
    if (instance == nullptr) {
        throw std::invalid_argument("field " + declaringType_->FullName() + "." + name_ + " is not a field of " +
                                    object.GetType().FullName());
    }
    // The accessor expects the declaring type's own pointer, which can differ from the Object
    // address.
    return address_(instance);
}

void FieldInfo::CheckValueType(const std::type_info& requested) const {
    if (std::type_index(requested) != type_->cppType) {
        throw std::invalid_argument("field " + declaringType_->FullName() + "." + name_ + " holds a " +
                                    type_->Describe() + ", not the requested type");
    }
}

}  // namespace Engine
