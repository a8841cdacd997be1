#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/FieldType.h"

namespace Engine {

class Object;
class Type;

// A registered field: name, value type, and access to the value inside an
// instance of the declaring type.
class FieldInfo {
public:
    using Address = std::function<void*(void* instance)>;
    using AttributeList = std::vector<std::shared_ptr<const Object>>;

    FieldInfo(std::string name, const Type& declaringType, const FieldType& fieldType, Address address,
              AttributeList attributes = {}, bool isPrivate = false)
        : name_(std::move(name)),
          declaringType_(&declaringType),
          type_(&fieldType),
          address_(std::move(address)),
          attributes_(std::move(attributes)),
          private_(isPrivate) {}

    const std::string& Name() const { return name_; }
    // Registered as private (Access::Private): hidden from the members a
    // derived type inherits.
    bool IsPrivate() const { return private_; }
    const Type& DeclaringType() const { return *declaringType_; }
    const FieldType& GetFieldType() const { return *type_; }

    // The annotations registered with the field, in registration order.
    const AttributeList& Attributes() const { return attributes_; }
    // The first annotation that is an A, or nullptr.
    template <class A>
    const A* GetAttribute() const {
        for (const auto& attribute : attributes_) {
            if (const auto* found = dynamic_cast<const A*>(attribute.get())) return found;
        }
        return nullptr;
    }

    // The value inside `instance`, a pointer to the declaring type itself
    // (for a struct field) or obtained through DeclaringType().Cast.
    void* AddressIn(void* instance) const { return address_(instance); }
    // The value inside an object; throws std::invalid_argument when the object
    // is not of the declaring type.
    void* AddressIn(Object& object) const;

    // Typed access for code and tests; V must be the field's exact C++ type.
    template <class V>
    const V& Get(const Object& object) const {
        CheckValueType(typeid(V));
        return *static_cast<const V*>(AddressIn(const_cast<Object&>(object)));
    }
    template <class V>
    void Set(Object& object, const V& value) const {
        CheckValueType(typeid(V));
        *static_cast<V*>(AddressIn(object)) = value;
    }

private:
    void CheckValueType(const std::type_info& requested) const;

    std::string name_;
    const Type* declaringType_;
    const FieldType* type_;
    Address address_;
    AttributeList attributes_;
    bool private_;
};

}  // namespace Engine
