#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"

namespace Engine {

class Type;

// A registered property: a getter and, unless it is read-only, a setter of an
// object-pointer value, with the annotations registered with it.
class PropertyInfo {
public:
    using Getter = std::function<Object*(Object& target)>;
    using Setter = std::function<void(Object& target, Object* value)>;
    using AttributeList = std::vector<std::shared_ptr<const Object>>;

    PropertyInfo(std::string name, const Type& declaringType, const Type& propertyType, Getter getter, Setter setter,
                 AttributeList attributes)
        : name_(std::move(name)),
          declaringType_(&declaringType),
          propertyType_(&propertyType),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          attributes_(std::move(attributes)) {}

    const std::string& Name() const { return name_; }
    const Type& DeclaringType() const { return *declaringType_; }
    // The type of the object the property holds.
    const Type& PropertyType() const { return *propertyType_; }
    bool CanWrite() const { return static_cast<bool>(setter_); }

    // The value of the property of `target`, an object of the declaring type.
    Object* GetValue(Object& target) const { return getter_(target); }
    // Sets it; throws std::logic_error for a read-only property and
    // std::invalid_argument when the value is not of the property's type.
    void SetValue(Object& target, Object* value) const;

    template <class A>
    const A* GetAttribute() const {
        for (const auto& attribute : attributes_) {
            if (const auto* found = dynamic_cast<const A*>(attribute.get())) return found;
        }
        return nullptr;
    }

private:
    std::string name_;
    const Type* declaringType_;
    const Type* propertyType_;
    Getter getter_;
    Setter setter_;
    AttributeList attributes_;
};

}  // namespace Engine
