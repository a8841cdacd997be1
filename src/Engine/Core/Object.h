#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

class Type;

// Polymorphic root of everything the type registry knows: engine objects,
// plain objects handed around by the injection framework, and assets.
class Object {
public:
    Object() = default;
    Object(const Object&) noexcept {}
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object() = default;

    // The registered type of the object's dynamic class. Throws
    // std::logic_error when that class was never registered.
    const Type& GetType() const;

private:
    friend class Type;

    // The registry's Type of the object's dynamic class, registered or not.
    // The object keeps it with the class's type_info, which a read of the
    // object's vtable confirms on every call: the same object changes class
    // while its constructors and destructors run.
    const Type& ConcreteType() const {
        const std::type_info& dynamicClass = typeid(*this);
        if (typeKey_ != &dynamicClass) FindConcreteType(dynamicClass);
        return *type_;
    }
    void FindConcreteType(const std::type_info& dynamicClass) const;

    mutable const std::type_info* typeKey_ = nullptr;
    mutable const Type* type_ = nullptr;
};

// The form an object takes in messages: an engine object is "Name (Full.Type)",
// any other object its type's full name.
std::string TextForm(const Object& object);

}  // namespace Engine
