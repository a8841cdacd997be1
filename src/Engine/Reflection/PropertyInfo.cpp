/*
 * Sets a property once it is known to have a setter and to accept the value's type.
 */
#include "Engine/Reflection/PropertyInfo.h"

#include <stdexcept>

#include "Engine/Reflection/Type.h"

namespace Engine {

void PropertyInfo::SetValue(Object& target, Object* value) const {
    if (!setter_) throw std::logic_error("Property " + name_ + " of " + declaringType_->FullName() + " has no setter.");
    // Null skips the type check and reaches the setter. Cast serves only as a test here, so the
    // setter gets the original Object pointer.
    if (value != nullptr && propertyType_->Cast(value) == nullptr) {
        throw std::invalid_argument("Property " + name_ + " of " + declaringType_->FullName() + " holds a " +
                                    propertyType_->FullName() + ", not a " + value->GetType().FullName());
    }
    setter_(target, value);
}

}  // namespace Engine
