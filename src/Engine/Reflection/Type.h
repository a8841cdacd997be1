#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/ConstructorInfo.h"
#include "Engine/Reflection/FieldInfo.h"
#include "Engine/Reflection/FieldPlan.h"
#include "Engine/Reflection/MethodInfo.h"
#include "Engine/Reflection/PropertyInfo.h"

namespace Engine {

class Object;
namespace detail {
struct TypeInitAccess;
void RegisterName(Type& type, std::string_view fullName);
}

// Lifecycle hooks a component type overrides; the frame visits a component for
// a hook only when its type overrides it.
enum class Hook : std::uint32_t {
    Awake = 1u << 0,
    OnEnable = 1u << 1,
    OnDisable = 1u << 2,
    Start = 1u << 3,
    Update = 1u << 4,
    FixedUpdate = 1u << 5,
    LateUpdate = 1u << 6,
    OnDestroy = 1u << 7,
};

struct EnumValue {
    std::string name;
    std::int64_t value;
};

// Thrown by Type::Find for a name nobody registered.
class TypeNotFoundError : public std::runtime_error {
public:
    explicit TypeNotFoundError(std::string_view fullName);
};

// The run-time description of a C++ type: names, base class, interfaces,
// flags, and the fields, methods and constructors its registration declared.
// Obtain one with TypeOf<T>() or Type::Find("Full.Name"); a Type lives for the
// whole program and is compared by identity.
class Type {
public:
    Type(std::type_index id, std::uint32_t index);
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    // "Core.Levels.LevelManager"; for an unregistered type the C++ name.
    const std::string& FullName() const { return fullName_; }
    // "LevelManager".
    const std::string& Name() const { return name_; }
    std::type_index Id() const { return id_; }
    // A small number of its own, dense from 0: tables by type index by it.
    std::uint32_t Index() const { return index_; }
    // The code module whose code registered the type ("core" for the game's
    // own code), empty when unknown.
    const std::string& ModuleName() const { return moduleName_; }
    bool IsRegistered() const { return registered_; }

    const Type* BaseType() const { return base_; }
    const std::vector<const Type*>& Interfaces() const { return interfaces_; }

    bool IsAbstract() const { return abstract_; }
    bool IsInterface() const { return interface_; }
    bool IsValueType() const { return valueType_; }
    bool IsEngineObject() const { return engineObject_; }
    bool IsComponent() const { return component_; }
    bool IsScriptedComponent() const { return scriptedComponent_; }
    bool IsEnum() const { return !enumValues_.empty() || enum_; }

    // True when this type is `other`, derives from it or implements it, as
    // the registrations declare. The ancestry is flattened once the registry
    // is complete (again after any later registration), so this is a scan of
    // a short list of pointers.
    bool IsAssignableTo(const Type& other) const;
    // This type, its base classes and the interfaces they implement, nearest
    // first, each once.
    const std::vector<const Type*>& Ancestry() const;

    // The object as a pointer to this type, or nullptr when it is not one.
    // Interfaces work across multiple and virtual inheritance. The offset of
    // this type inside the object's class is found once per pair of classes
    // and kept in a table of the object's class indexed by this type, so a
    // cast is a table read.
    void* Cast(Object* object) const {
        if (object == nullptr) return nullptr;
        const Type& concrete = object->ConcreteType();
        if (index_ < concrete.castOffsets_.size()) {
            const std::ptrdiff_t offset = concrete.castOffsets_[index_];
            if (offset == kNoOffset) return nullptr;
            if (offset != kUnknownOffset) return reinterpret_cast<char*>(object) + offset;
        }
        return concrete.CastFromConcrete(object, *this);
    }
    const void* Cast(const Object* object) const { return Cast(const_cast<Object*>(object)); }
    // The inverse of Cast: a pointer to this type back to its Object.
    Object* ToObject(void* instance) const;

    bool CanCreateInstance() const { return factory_ != nullptr && !abstract_; }
    // A new default-constructed instance owned by the caller; throws
    // std::logic_error when the type is abstract or not default-constructible.
    Object* CreateInstance() const;

    // Fields, methods and constructors in registration order. Fields() and
    // Methods() hold only what this type itself declared; FindField also
    // searches the base classes.
    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const;
    const std::vector<MethodInfo>& Methods() const { return methods_; }
    const MethodInfo* FindMethod(std::string_view name) const;
    const std::vector<ConstructorInfo>& Constructors() const { return constructors_; }
    // Properties this type itself declared, in registration order.
    const std::vector<PropertyInfo>& Properties() const { return properties_; }
    // The fields of this class and its base classes as places inside its
    // objects, for copying and walking them; `instance` must be an object of
    // exactly this class (else std::invalid_argument). Made from the first
    // instance asked about and kept: every field is registered before main,
    // and a class's layout is the same in all its objects.
    const FieldPlan& FieldPlanOf(const Object& instance) const;

    int ExecutionOrder() const { return executionOrder_; }
    void SetExecutionOrder(int order) { executionOrder_ = order; }
    bool Overrides(Hook hook) const { return (hooks_ & static_cast<std::uint32_t>(hook)) != 0; }
    // At most one component of this type per scene object.
    bool DisallowsMultiple() const { return disallowMultiple_; }

    const std::vector<EnumValue>& EnumValues() const { return enumValues_; }
    std::optional<std::int64_t> EnumValueOf(std::string_view name) const;
    std::optional<std::string_view> EnumNameOf(std::int64_t value) const;

    // What is wrong with this type's registration, or empty: a base class
    // named by the registration that is not registered itself, an Object
    // class registered without its base class, or a Construct method that
    // the class declares and its registration leaves out. Any of them breaks
    // injection silently, so the registry refuses them.
    std::string RegistrationProblem() const;
    // Throws std::logic_error naming every badly registered type and every
    // name two types registered; called when a runtime starts.
    static void CheckRegistrations();

    // The registered type with this full name; throws TypeNotFoundError.
    static const Type& Find(std::string_view fullName);
    static const Type* TryFind(std::string_view fullName);
    // The type of a C++ class seen by the registry, or nullptr.
    static const Type* FromId(std::type_index id);
    static std::vector<const Type*> AllRegistered();

private:
    template <class T>
    friend class TypeBuilder;
    friend class Object;
    friend struct detail::TypeInitAccess;
    friend void detail::RegisterName(Type& type, std::string_view fullName);

    // Cast table entries: not computed yet, and not castable.
    static constexpr std::ptrdiff_t kUnknownOffset = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNoOffset = PTRDIFF_MAX;

    // The offset from an Object of this (concrete) class to its `target`
    // subobject; computed and kept on first request.
    void* CastFromConcrete(Object* object, const Type& target) const;

    std::type_index id_;
    // Dense number of the type, the index into the cast tables.
    std::uint32_t index_;
    std::string fullName_;
    std::string name_;
    std::string moduleName_;
    bool registered_ = false;
    const Type* base_ = nullptr;
    std::vector<const Type*> interfaces_;
    bool abstract_ = false;
    bool interface_ = false;
    bool valueType_ = false;
    bool engineObject_ = false;
    bool component_ = false;
    bool scriptedComponent_ = false;
    bool enum_ = false;
    bool disallowMultiple_ = false;
    // Derives from Object (and is not Object itself).
    bool objectClass_ = false;
    // Declares a Construct method of its own.
    bool declaresConstruct_ = false;
    int executionOrder_ = 0;
    std::uint32_t hooks_ = 0;
    void* (*cast_)(Object*) = nullptr;
    Object* (*toObject_)(void*) = nullptr;
    Object* (*factory_)() = nullptr;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    std::vector<ConstructorInfo> constructors_;
    std::vector<PropertyInfo> properties_;
    std::vector<EnumValue> enumValues_;
    mutable std::vector<const Type*> ancestry_;
    mutable std::uint64_t ancestryGeneration_ = 0;
    mutable std::vector<std::ptrdiff_t> castOffsets_;
    mutable std::unique_ptr<const FieldPlan> fieldPlan_;
};

// Text form of a type in messages: its full name.
std::string TextForm(const Type& type);

}  // namespace Engine
