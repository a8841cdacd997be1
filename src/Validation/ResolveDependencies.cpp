/*
 * Collects the members of a component's type that carry a DependencyAttribute, finds an object for
 * each through the Require lookup its source selects, and writes it into the component.
 * ResolveDependencies drives this: it takes the fields first, then the properties, and completes
 * one member before it starts the next. A failure therefore stops the run midway with no rollback.
 * Resolve holds no state and can also be called for a single type and source.
 */
#include "Validation/ResolveDependencies.h"

#include <string>

#include "DIFramework/ArgumentErrors.h"
#include "Engine/Core/Component.h"
#include "Engine/Reflection/FieldInfo.h"
#include "Engine/Reflection/PropertyInfo.h"
#include "Engine/Reflection/Type.h"
#include "Validation/DependencyAttribute.h"
#include "Validation/Require.h"

namespace Kestrow::Validation {

// Climbs from the type through BaseType() until it returns null. The address comparison tells the
// type's own fields from inherited ones: if Base has a private _a and a protected _b, and Derived
// has a private _c, all annotated, the result for Derived is _c, _b.
std::vector<const Engine::FieldInfo*> GetDependencyFields(const Engine::Type& type) {
    std::vector<const Engine::FieldInfo*> fields;
    for (const Engine::Type* declaring = &type; declaring != nullptr; declaring = declaring->BaseType()) {
        for (const Engine::FieldInfo& field : declaring->Fields()) {
            if (declaring != &type && field.IsPrivate()) continue;
            if (field.GetAttribute<DependencyAttribute>() != nullptr) fields.push_back(&field);
        }
    }
    return fields;
}

// Climbs like GetDependencyFields but applies no privacy test. A property registered with the
// attribute in both a class and its base is listed twice, the derived one first, and so is
// resolved and set twice.
std::vector<const Engine::PropertyInfo*> GetDependencyProperties(const Engine::Type& type) {
    std::vector<const Engine::PropertyInfo*> properties;
    for (const Engine::Type* declaring = &type; declaring != nullptr; declaring = declaring->BaseType()) {
        for (const Engine::PropertyInfo& property : declaring->Properties()) {
            if (property.GetAttribute<DependencyAttribute>() != nullptr) properties.push_back(&property);
        }
    }
    return properties;
}

std::logic_error NewGlobalDependencyIllegalTypeException(const Engine::Type& type, const Engine::Object& context) {
    return std::logic_error("Global dependencies must derive from " + Engine::TypeOf<Engine::EngineObject>().FullName() +
                            " but the type was " + Engine::TextForm(type) + ". Context: " + Engine::TextForm(context) +
                            ".");
}

// A returned pointer comes from a lookup that succeeded, since a miss leaves by exception; callers
// here store it without a null check.
Engine::EngineObject* Resolve(const Engine::Component* context, const Engine::Type& type, Source source) {
    Engine::Component* component = nullptr;
    switch (source) {
        case Source::Local: Require(context, type, component); return component;
        case Source::FromParents: RequireInParent(context, type, component); return component;
        case Source::FromChildren: RequireInChildren(context, type, component); return component;
        case Source::Anchor: RequireFromAnchor(context, type, component); return component;
        case Source::Global: {
            // The error on the next line dereferences the context, so presence has to be checked
            // before the type.
            DIFramework::CheckPresent(context, "context");
            // Tested before the search, so an illegal type raises this error whether or not a
            // matching object exists.
            if (!type.IsEngineObject()) throw NewGlobalDependencyIllegalTypeException(type, *context);
            Engine::EngineObject* found = nullptr;
            RequireAnywhere(context, type, found);
            return found;
        }
    }
    // Reached when the value matches no enumerator, for example static_cast<Source>(7), which is
    // reported as 7. The switch has no default, so a compiler can warn when a new enumerator lacks
    // a case.
    DIFramework::ThrowArgumentOutOfRange("Specified argument was out of the range of valid values.", "source",
                                         static_cast<std::int64_t>(source));
}

void ResolveDependencies(Engine::Component* context) {
    DIFramework::CheckPresent(context, "context");
    for (const Engine::FieldInfo* field : GetDependencyFields(context->GetType())) {
        const Engine::FieldType& fieldType = field->GetFieldType();
        // Checked before the lookup because the code below dereferences the field type's target
        // and calls setRef, which it does just for a Ref.
        if (fieldType.kind != Engine::FieldKind::Ref) {
            throw std::logic_error("Field " + field->Name() + " of " + Engine::TextForm(context->GetType()) +
                                   " is a " + fieldType.Describe() + " and cannot hold a dependency.");
        }
        // The attribute pointer needs no null check: GetDependencyFields kept the field because it
        // has one.
        Engine::EngineObject* value = Resolve(context, *fieldType.target, field->GetAttribute<DependencyAttribute>()->Source());
        fieldType.setRef(field->AddressIn(*context), value);
    }
    for (const Engine::PropertyInfo* property : GetDependencyProperties(context->GetType())) {
        Engine::EngineObject* value =
            Resolve(context, property->PropertyType(), property->GetAttribute<DependencyAttribute>()->Source());
        // The lookup has already run, so a property with neither a match nor a setter reports the
        // failed lookup.
        if (!property->CanWrite()) {
            throw std::logic_error("Property " + property->Name() + " of " + Engine::TextForm(context->GetType()) +
                                   " has no setter.");
        }
        property->SetValue(*context, value);
    }
}

}  // namespace Kestrow::Validation
