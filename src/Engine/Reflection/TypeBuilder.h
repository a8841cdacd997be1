/*
 * Fills in the registry's Type for a class, interface or enum through a chain of calls. Begin
 * takes the type's single slot, names it and derives flags, hooks and a default constructor from
 * the C++ type itself; the calls after it append members, constructors or enum values to that same
 * Type. Member pointers are wrapped in lambdas that hide their C++ types, so methods and
 * properties are used through Object pointers and fields through a plain address. Begin has to
 * come first: the other calls write through the pointer it stores, and some build labels from the
 * name it registers.
 */
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Engine/Core/Component.h"
#include "Engine/Core/EngineObject.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/FieldTypeOf.h"
#include "Engine/Reflection/Invocation.h"
#include "Engine/Reflection/Reflect.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Reflection/TypeOf.h"

namespace Engine {
namespace detail {

// Gives the name to a type and enters it in the registry by name; two types
// registering one name stop the program at start-up.
void RegisterName(Type& type, std::string_view fullName);

// Gives the class that a member pointer type belongs to. For a member function, R is deduced as
// the whole function type, so the one specialization covers any signature: void (Foo::*)(int)
// gives Foo.
template <class M>
struct MemberClass;
template <class R, class C>
struct MemberClass<R C::*> {
    using type = C;
};

// Whether T itself declares a single, accessible method named Construct.
template <class T>
constexpr bool DeclaresConstruct() {
    // Taking the address is ill-formed when Construct is missing, inaccessible or overloaded, and
    // each of these selects the false branch.
    if constexpr (requires { &T::Construct; }) {
        // An inherited Construct has the type of a pointer to a member of the base that declares
        // it, so a class that merely inherits one compares unequal and gets false.
        return std::is_same_v<typename MemberClass<decltype(&T::Construct)>::type, T>;
    } else {
        return false;
    }
}

// Detects overrides from the type of each member pointer, without an instance. If no class below
// Component declares Awake, &T::Awake has the type void (Component::*)(); a declaration in T or in
// a class between them changes the class part, so inherited overrides count too. Overriding just
// Awake and Update gives 1 | 16 = 17.
template <class T>
std::uint32_t HookMaskOf() {
    using Plain = void (Component::*)();
    std::uint32_t mask = 0;
    auto add = [&mask](bool overridden, Hook hook) {
        if (overridden) mask |= static_cast<std::uint32_t>(hook);
    };
    add(!std::is_same_v<decltype(&T::Awake), Plain>, Hook::Awake);
    add(!std::is_same_v<decltype(&T::OnEnable), Plain>, Hook::OnEnable);
    add(!std::is_same_v<decltype(&T::OnDisable), Plain>, Hook::OnDisable);
    add(!std::is_same_v<decltype(&T::Start), Plain>, Hook::Start);
    add(!std::is_same_v<decltype(&T::Update), Plain>, Hook::Update);
    add(!std::is_same_v<decltype(&T::FixedUpdate), Plain>, Hook::FixedUpdate);
    add(!std::is_same_v<decltype(&T::LateUpdate), Plain>, Hook::LateUpdate);
    add(!std::is_same_v<decltype(&T::OnDestroy), Plain>, Hook::OnDestroy);
    return mask;
}

}  // namespace detail

// Declares what the registry knows of T; see Reflect.h for use. Each call
// returns the builder, so calls chain.
template <class T>
class TypeBuilder {
public:
    static TypeBuilder& Begin(std::string_view fullName, std::string_view moduleName = {}) {
        // One builder for each T, kept in static storage so that the returned reference stays
        // valid along the whole chain and implicitConstructor_ is remembered between calls.
        static TypeBuilder builder;
        Type& type = detail::TypeInitAccess::Get<T>();
        builder.type_ = &type;
        // The name is set before any member is added, because Method() and Constructor() copy
        // FullName() into the labels their invokers keep.
        detail::RegisterName(type, fullName);
        type.moduleName_ = std::string(moduleName);
        type.engineObject_ = std::is_base_of_v<EngineObject, T>;
        type.component_ = std::is_base_of_v<Component, T>;
        type.scriptedComponent_ = std::is_base_of_v<ScriptedComponent, T>;
        type.objectClass_ = std::is_base_of_v<Object, T> && !std::is_same_v<Object, T>;
        type.declaresConstruct_ = detail::DeclaresConstruct<T>();
        // Interfaces are the registered polymorphic types outside the Object
        // tree, whether or not all their methods are pure.
        if constexpr (std::is_polymorphic_v<T> && !std::is_base_of_v<Object, T>) type.interface_ = true;
        // An abstract class, or one without a public default constructor, leaves factory_ null,
        // and CanCreateInstance() then returns false.
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            type.factory_ = []() -> Object* { return new T(); };
            // Engine objects get the factory but no constructor entry, so Constructors() stays
            // empty for them unless the registration adds one.
            if constexpr (!std::is_base_of_v<EngineObject, T>) {
                type.constructors_.emplace_back(type, std::vector<ParameterInfo>{},
                                                [](std::span<Object* const> arguments) -> Object* {
                                                    detail::CheckArgumentCount("constructor", 0, arguments.size());
                                                    return new T();
                                                });
                // Remembers that the entry just added was implied, so that the first explicit
                // Constructor() call replaces it.
                builder.implicitConstructor_ = true;
            }
        }
        if constexpr (std::is_base_of_v<Component, T>) type.hooks_ = detail::HookMaskOf<T>();
        return builder;
    }

    // B need not be registered yet: TypeOf<B>() creates its slot on first request and the pointer
    // stays valid, so the order in which registrations run does not matter here. A second call
    // replaces the base set by the first.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>() needs a base class of T");
        type_->base_ = &TypeOf<B>();
        // Ancestries already flattened may lack the new link and have to be rebuilt.
        detail::RegistryChanged();
        return *this;
    }

    template <class I>
    TypeBuilder& Interface() {
        static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>, "Interface<I>() needs a base of T");
        static_assert(!std::is_base_of_v<Object, I>, "Interface<I>() names an interface, not an Object class");
        detail::TypeInitAccess::Get<I>().interface_ = true;
        type_->interfaces_.push_back(&TypeOf<I>());
        detail::RegistryChanged();
        return *this;
    }

    // A field; annotations (objects of registered types, such as a
    // validation attribute) may follow and are found later through
    // FieldInfo::GetAttribute<A>().
    template <class V, class C, class... A>
    TypeBuilder& Field(std::string_view name, V C::*member, A... attributes) {
        return AddField(name, member, false, std::move(attributes)...);
    }
    // A field registered as private: a derived type does not inherit it
    // among its annotated members.
    template <class V, class C, class... A>
    TypeBuilder& Field(std::string_view name, V C::*member, Access access, A... attributes) {
        return AddField(name, member, access == Access::Private, std::move(attributes)...);
    }

    // A property holding an object pointer, read through `getter` and
    // written through `setter`; annotations may follow as for fields.
    template <class P, class C, class S, class... A>
    TypeBuilder& Property(std::string_view name, P* (C::*getter)() const, void (S::*setter)(P*), A... attributes) {
        static_assert(std::is_base_of_v<S, T>, "the setter must belong to T or a base of T");
        // The value passes through the registry's cast, so null, or an object that is not a P,
        // reaches the setter as nullptr.
        return AddProperty<P>(name, getter,
                              [setter](Object& target, Object* value) {
                                  (Self<S>(&target)->*setter)(static_cast<P*>(TypeOf<P>().Cast(value)));
                              },
                              std::move(attributes)...);
    }
    // A read-only property.
    template <class P, class C, class... A>
    TypeBuilder& Property(std::string_view name, P* (C::*getter)() const, A... attributes) {
        // The empty setter is what distinguishes a read-only property.
        return AddProperty<P>(name, getter, PropertyInfo::Setter{}, std::move(attributes)...);
    }

    template <class R, class C, class... P>
    TypeBuilder& Method(std::string_view name, R (C::*method)(P...), Access access = Access::Public) {
        // Stays default-constructed unless all parameter types can be supplied directly; the
        // invoker taking an argument span is registered in either case.
        DirectInvoker direct;
        if constexpr (detail::SuppliableParameters<P...>) direct = detail::MakeDirectInvoker<T>(method);
        // The decltype(auto) return keeps a reference result a reference until Call converts it.
        return AddMethod<R, P...>(name, access, direct, [method](Object* target, auto&&... arguments) -> decltype(auto) {
            return (Self<C>(target)->*method)(std::forward<decltype(arguments)>(arguments)...);
        });
    }
    template <class R, class C, class... P>
    TypeBuilder& Method(std::string_view name, R (C::*method)(P...) const, Access access = Access::Public) {
        // Const methods are registered without a direct invoker, whatever their parameters are.
        return AddMethod<R, P...>(name, access, DirectInvoker{}, [method](Object* target, auto&&... arguments) -> decltype(auto) {
            return (Self<C>(target)->*method)(std::forward<decltype(arguments)>(arguments)...);
        });
    }
    // A static method.
    template <class R, class... P>
    TypeBuilder& Method(std::string_view name, R (*function)(P...), Access access = Access::Public) {
        const std::string what = type_->FullName() + "." + std::string(name);
        // The true marks the method as static, and the invoker ignores its target argument.
        type_->methods_.emplace_back(
            std::string(name), *type_, access, true, TypeOf<R>(), detail::ParameterInfos<P...>(),
            [function, what](Object*, std::span<Object* const> arguments) -> Object* {
                return detail::InvokeWith<P...>(
                    what, arguments,
                    [function](auto&&... values) -> Object* { return Call<R>(function, values...); },
                    std::index_sequence_for<P...>{});
            });
        return *this;
    }

    // A public constructor, for plain types built by the injection framework.
    // Without any, a default-constructible plain type has one without
    // parameters.
    template <class... P>
    TypeBuilder& Constructor() {
        static_assert(std::is_base_of_v<Object, T>, "only Object types can be constructed by the registry");
        // Only the implied entry is dropped, and only once. With Constructor<A*>() followed by
        // Constructor<A*, B*>(), the first call clears the list and the second appends, leaving
        // two entries; clearing each time would lose the first.
        if (implicitConstructor_) {
            type_->constructors_.clear();
            implicitConstructor_ = false;
        }
        const std::string what = type_->FullName() + " constructor";
        // A second way to build the object, which pulls each argument from a supplier instead of
        // reading a span. It stays empty when some parameter type cannot be supplied.
        ConstructorInfo::SuppliedInvoker supplied;
        if constexpr (detail::SuppliableParameters<P...>) {
            supplied = [](const ArgumentSupplier& supply) -> Object* {
                return detail::InvokeSupplied<P...>(
                    supply, [](auto... values) -> Object* { return new T(values...); }, std::index_sequence_for<P...>{});
            };
        }
        type_->constructors_.emplace_back(*type_, detail::ParameterInfos<P...>(),
                                          [what](std::span<Object* const> arguments) -> Object* {
                                              return detail::InvokeWith<P...>(
                                                  what, arguments,
                                                  [](auto&&... values) -> Object* { return new T(values...); },
                                                  std::index_sequence_for<P...>{});
                                          },
                                          std::move(supplied));
        return *this;
    }

    TypeBuilder& ExecutionOrder(int order) {
        type_->executionOrder_ = order;
        return *this;
    }

    TypeBuilder& DisallowMultiple() {
        type_->disallowMultiple_ = true;
        return *this;
    }

    // A named value of an enum.
    TypeBuilder& Value(std::string_view name, T value) {
        static_assert(std::is_enum_v<T>, "Value() is for enums");
        type_->enum_ = true;
        // Values are widened to 64 bits and kept in registration order, with no check for repeated
        // names or numbers.
        type_->enumValues_.push_back(EnumValue{std::string(name), static_cast<std::int64_t>(value)});
        return *this;
    }

private:
    TypeBuilder() = default;

    // Shared by both Field() overloads. The accessor expects the address of the T subobject, as
    // Type::Cast returns it, and not an Object pointer: a void pointer carries no type, so no
    // adjustment could be made here. From T it steps to C, the base that may declare the member,
    // and returns the member's address.
    template <class V, class C, class... A>
    TypeBuilder& AddField(std::string_view name, V C::*member, bool isPrivate, A... attributes) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to T or a base of T");
        static_assert((std::is_base_of_v<Object, A> && ...), "field attributes must be Object types");
        type_->fields_.emplace_back(
            std::string(name), *type_, FieldTypeOf<V>(),
            [member](void* instance) -> void* { return &(static_cast<C*>(static_cast<T*>(instance))->*member); },
            FieldInfo::AttributeList{std::make_shared<const A>(std::move(attributes))...}, isPrivate);
        return *this;
    }

    // Shared by both Property() overloads. The getter's result goes through ToObject because P may
    // be an interface, whose address inside the object can differ from that of its Object part.
    template <class P, class C, class... A>
    TypeBuilder& AddProperty(std::string_view name, P* (C::*getter)() const, PropertyInfo::Setter setter,
                             A... attributes) {
        static_assert(std::is_base_of_v<C, T>, "the getter must belong to T or a base of T");
        static_assert((std::is_base_of_v<Object, A> && ...), "property attributes must be Object types");
        type_->properties_.emplace_back(
            std::string(name), *type_, TypeOf<P>(),
            [getter](Object& target) -> Object* { return TypeOf<P>().ToObject((Self<C>(&target)->*getter)()); },
            std::move(setter), PropertyInfo::AttributeList{std::make_shared<const A>(std::move(attributes))...});
        return *this;
    }

    // Reaches the T part through the registry's cast, which also works where Object is a virtual
    // base and a static_cast down would not compile. The target must be a T, because callers use
    // the result without a null check.
    template <class C>
    static C* Self(Object* target) {
        return static_cast<C*>(static_cast<T*>(TypeOf<T>().Cast(target)));
    }

    // Gives every invoker the same return type: a void call runs and yields nullptr, and other
    // results are converted by ReturnAsObject.
    template <class R, class F, class... A>
    static Object* Call(F&& call, A&&... arguments) {
        if constexpr (std::is_void_v<R>) {
            call(std::forward<A>(arguments)...);
            return nullptr;
        } else {
            return detail::ReturnAsObject(call(std::forward<A>(arguments)...));
        }
    }

    // Registers an instance method. InvokeWith hands over the typed arguments, the inner lambda
    // puts the target in front of them, and Call converts the result. Capturing by reference
    // inside is enough because those lambdas run before the invoker returns, while bound and what
    // are copied into the invoker itself.
    template <class R, class... P, class Bound>
    TypeBuilder& AddMethod(std::string_view name, Access access, DirectInvoker direct, Bound bound) {
        const std::string what = type_->FullName() + "." + std::string(name);
        type_->methods_.emplace_back(
            std::string(name), *type_, access, false, TypeOf<R>(), detail::ParameterInfos<P...>(),
            [bound, what](Object* target, std::span<Object* const> arguments) -> Object* {
                return detail::InvokeWith<P...>(
                    what, arguments,
                    [&](auto&&... values) -> Object* {
                        return Call<R>([&](auto&&... forwarded) -> decltype(auto) {
                            return bound(target, std::forward<decltype(forwarded)>(forwarded)...);
                        },
                                       std::forward<decltype(values)>(values)...);
                    },
                    std::index_sequence_for<P...>{});
            },
            direct);
        return *this;
    }

    // Null until Begin() sets it.
    Type* type_ = nullptr;
    bool implicitConstructor_ = false;
};

}  // namespace Engine
