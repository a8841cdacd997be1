#pragma once

#include <memory>
#include <type_traits>

namespace Engine {

class Object;
class Type;

// A borrowed callable that gives the argument for a parameter of a given
// type: how a method or constructor takes its arguments one by one, in
// parameter order, instead of from an array. It refers to the callable it was
// made from, which must outlive it; it never allocates.
class ArgumentSupplier {
public:
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, ArgumentSupplier> &&
                 std::is_invocable_r_v<Object*, F&, const Type&>)
    ArgumentSupplier(F&& supply) noexcept  // NOLINT(google-explicit-constructor): made at the call site
        : supply_(const_cast<void*>(static_cast<const void*>(std::addressof(supply)))),
          call_([](void* callable, const Type& parameterType) -> Object* {
              return (*static_cast<std::remove_reference_t<F>*>(callable))(parameterType);
          }) {}

    Object* operator()(const Type& parameterType) const { return call_(supply_, parameterType); }

private:
    void* supply_;
    Object* (*call_)(void* callable, const Type& parameterType);
};

}  // namespace Engine
