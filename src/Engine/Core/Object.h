#pragma once

#include <string>

namespace Engine {

class Type;

// Polymorphic root of everything the type registry knows: engine objects,
// plain objects handed around by the injection framework, and assets.
class Object {
public:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
    virtual ~Object() = default;

    // The registered type of the object's dynamic class. Throws
    // std::logic_error when that class was never registered.
    const Type& GetType() const;
};

// The form an object takes in messages: an engine object is "Name (Full.Type)",
// any other object its type's full name.
std::string TextForm(const Object& object);

}  // namespace Engine
