#pragma once

#include <cstddef>
#include <vector>

#include "Engine/Reflection/FieldType.h"

namespace Engine {

class Object;
class Type;

// Every registered field of one concrete class, its base classes' included,
// as places inside an object of that class: an offset from the object's
// Object address and the field's value type. A class's layout is the same in
// all its objects, so the places are found once, from the first object, and
// copying an object's fields or walking its references is then a loop over
// offsets, without a cast or a lookup per field. Obtain one with
// Type::FieldPlanOf.
class FieldPlan {
public:
    struct Slot {
        std::ptrdiff_t offset;
        const FieldType* type;
    };

    // `instance` must be an object of exactly `type`'s class.
    FieldPlan(const Type& type, const Object& instance);

    // In the order a type's fields are registered, the most derived type's
    // first.
    const std::vector<Slot>& Slots() const { return slots_; }

    // Copies every field from `source` to `destination`, both objects of the
    // plan's class.
    void CopyValues(Object& destination, const Object& source) const;
    // Visits every reference slot inside the fields of `object`, an object of
    // the plan's class.
    void VisitRefs(Object& object, RefVisitor& visitor) const;

private:
    std::vector<Slot> slots_;
    // The slots whose values can hold references.
    std::vector<Slot> refSlots_;
};

}  // namespace Engine
