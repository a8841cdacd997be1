/*
 * Records where each registered field of a class lies by walking from the type up through its
 * bases, so that copying and reference visiting become plain loops over offsets.
 */
#include "Engine/Reflection/FieldPlan.h"

#include "Engine/Core/Object.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

namespace {

char* Bytes(Object& object) { return reinterpret_cast<char*>(&object); }
const char* Bytes(const Object& object) { return reinterpret_cast<const char*>(&object); }

}  // namespace

FieldPlan::FieldPlan(const Type& type, const Object& instance) {
    Object& object = const_cast<Object&>(instance);
    for (const Type* declaring = &type; declaring != nullptr; declaring = declaring->BaseType()) {
        for (const FieldInfo& field : declaring->Fields()) {
            // Measured from the Object address, whichever base declares the field: a value at 1040
            // in an object at 1000 gets offset 40.
            const Slot slot{static_cast<char*>(field.AddressIn(object)) - Bytes(object), &field.GetFieldType()};
            slots_.push_back(slot);
            // Filtered here so that VisitRefs can call visitRefs without a null check.
            if (slot.type->visitRefs != nullptr) refSlots_.push_back(slot);
        }
    }
}

void FieldPlan::CopyValues(Object& destination, const Object& source) const {
    char* to = Bytes(destination);
    const char* from = Bytes(source);
    for (const Slot& slot : slots_) slot.type->copy(to + slot.offset, from + slot.offset);
}

void FieldPlan::VisitRefs(Object& object, RefVisitor& visitor) const {
    char* at = Bytes(object);
    for (const Slot& slot : refSlots_) slot.type->visitRefs(at + slot.offset, visitor);
}

}  // namespace Engine
