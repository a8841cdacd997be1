#pragma once

#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Reflection/ArgumentSupplier.h"
#include "Engine/Reflection/DirectInvoker.h"
#include "Engine/Reflection/Out.h"
#include "Engine/Reflection/ParameterInfo.h"
#include "Engine/Reflection/TypeOf.h"

// Turns C++ parameter lists into ParameterInfo lists and calls functions with
// arguments given as Object pointers. Used by the type builder.
namespace Engine::detail {

[[noreturn]] void ThrowArgumentMismatch(const Type& expected, const Object& given, std::size_t index);
[[noreturn]] void ThrowNotInvocable(const std::string& what);
void CheckArgumentCount(const std::string& what, std::size_t expected, std::size_t given);

template <class U>
U* CastArgument(Object* argument, std::size_t index) {
    if (argument == nullptr) return nullptr;
    void* cast = TypeOf<U>().Cast(argument);
    if (cast == nullptr) ThrowArgumentMismatch(TypeOf<U>(), *argument, index);
    return static_cast<U*>(cast);
}

// Parameter classification. Pointer forms can be filled from Object
// pointers; anything else is a value-type parameter that cannot.
template <class P>
struct Param {
    using Bare = std::remove_cvref_t<P>;
    static constexpr bool fromObjects = false;
    static ParameterInfo Info() {
        constexpr ParameterMode mode = std::is_lvalue_reference_v<P>
            ? (std::is_const_v<std::remove_reference_t<P>> ? ParameterMode::In : ParameterMode::ByRef)
            : ParameterMode::ByValue;
        return ParameterInfo(TypeOf<Bare>(), mode);
    }
};

template <class U>
struct Param<U*> {
    static constexpr bool fromObjects = true;
    using Stored = U*;
    static ParameterInfo Info() { return ParameterInfo(TypeOf<U>(), ParameterMode::ByValue); }
    static Stored Make(Object* argument, std::size_t index) { return CastArgument<U>(argument, index); }
    static U* Pass(Stored& stored) { return stored; }
};

template <class U>
struct Param<U*&> {
    static constexpr bool fromObjects = true;
    using Stored = U*;
    static ParameterInfo Info() { return ParameterInfo(TypeOf<U>(), ParameterMode::ByRef); }
    static Stored Make(Object* argument, std::size_t index) { return CastArgument<U>(argument, index); }
    static U*& Pass(Stored& stored) { return stored; }
};

template <class U>
struct Param<U* const&> {
    static constexpr bool fromObjects = true;
    using Stored = U*;
    static ParameterInfo Info() { return ParameterInfo(TypeOf<U>(), ParameterMode::In); }
    static Stored Make(Object* argument, std::size_t index) { return CastArgument<U>(argument, index); }
    static U* const& Pass(Stored& stored) { return stored; }
};

template <class U>
struct Param<Out<U*>> {
    static constexpr bool fromObjects = true;
    using Stored = U*;
    static ParameterInfo Info() { return ParameterInfo(TypeOf<U>(), ParameterMode::Out); }
    static Stored Make(Object*, std::size_t) { return nullptr; }
    static Out<U*> Pass(Stored& stored) { return Out<U*>(stored); }
};

template <class U>
struct Param<Out<U>> {
    static constexpr bool fromObjects = false;
    static ParameterInfo Info() { return ParameterInfo(TypeOf<U>(), ParameterMode::Out); }
};

template <class... P>
std::vector<ParameterInfo> ParameterInfos() {
    return {Param<P>::Info()...};
}

template <class R>
Object* ReturnAsObject(R&& value) {
    using Bare = std::remove_cvref_t<R>;
    if constexpr (std::is_pointer_v<Bare> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<Bare>>>) {
        return const_cast<Object*>(static_cast<const Object*>(value));
    } else {
        (void)value;
        return nullptr;
    }
}

// Calls `call(args...)` with each argument converted from `arguments`.
template <class... P, class Call, std::size_t... I>
Object* InvokeWith(const std::string& what, std::span<Object* const> arguments, Call&& call,
                   std::index_sequence<I...>) {
    if constexpr ((Param<P>::fromObjects && ...)) {
        CheckArgumentCount(what, sizeof...(P), arguments.size());
        std::tuple<typename Param<P>::Stored...> stored{Param<P>::Make(arguments[I], I)...};
        return call(Param<P>::Pass(std::get<I>(stored))...);
    } else {
        (void)arguments;
        (void)call;
        ThrowNotInvocable(what);
    }
}

// True when every parameter is an object pointer passed by value, the form
// that can take its arguments from an ArgumentSupplier.
template <class... P>
constexpr bool SuppliableParameters = (std::is_pointer_v<P> && ...);

// Calls `call(args...)` with each argument asked from `supply` with its
// parameter's type, in parameter order (a braced list is evaluated left to
// right).
template <class... P, class Call, std::size_t... I>
Object* InvokeSupplied(const ArgumentSupplier& supply, Call&& call, std::index_sequence<I...>) {
    std::tuple<P...> arguments{Param<P>::Make(supply(TypeOf<std::remove_pointer_t<P>>()), I)...};
    return call(std::get<I>(arguments)...);
}

}  // namespace Engine::detail

namespace Engine::detail {

// The direct call of `method`, registered with class T (C is T or the base
// that declares the method).
template <class T, class R, class C, class... P>
DirectInvoker MakeDirectInvoker(R (C::*method)(P...)) {
    static_assert(sizeof(method) <= sizeof(DirectInvoker::MethodBytes));
    static_assert(SuppliableParameters<P...>, "direct calls take object pointers by value");
    const DirectInvoker::Call call = [](const DirectInvoker::MethodBytes& bytes, Object& target,
                                        const ArgumentSupplier& supply) -> Object* {
        R (C::*member)(P...);
        std::memcpy(&member, bytes, sizeof(member));
        T* self;
        if constexpr (requires { static_cast<T*>(&target); }) {
            self = static_cast<T*>(&target);
        } else {
            self = static_cast<T*>(TypeOf<T>().Cast(&target));
        }
        return InvokeSupplied<P...>(
            supply,
            [&](auto... values) -> Object* {
                if constexpr (std::is_void_v<R>) {
                    (self->*member)(values...);
                    return nullptr;
                } else {
                    return ReturnAsObject((self->*member)(values...));
                }
            },
            std::index_sequence_for<P...>{});
    };
    return DirectInvoker(call, &method, sizeof(method));
}

}  // namespace Engine::detail
