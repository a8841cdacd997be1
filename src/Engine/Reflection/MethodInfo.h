#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Reflection/ArgumentSupplier.h"
#include "Engine/Reflection/DirectInvoker.h"
#include "Engine/Reflection/ParameterInfo.h"

namespace Engine {

class Object;
class Type;

enum class Access { Public, Private };

// A registered method: name, access, static or instance, return type and
// parameters, and a way to call it with Object arguments.
class MethodInfo {
public:
    using Invoker = std::function<Object*(Object* target, std::span<Object* const> arguments)>;

    MethodInfo(std::string name, const Type& declaringType, Access access, bool isStatic, const Type& returnType,
               std::vector<ParameterInfo> parameters, Invoker invoker, DirectInvoker directInvoker = {});

    const std::string& Name() const { return name_; }
    const Type& DeclaringType() const { return *declaringType_; }
    Access GetAccess() const { return access_; }
    bool IsPublic() const { return access_ == Access::Public; }
    bool IsStatic() const { return static_; }
    const Type& ReturnType() const { return *returnType_; }
    bool ReturnsVoid() const;
    const std::vector<ParameterInfo>& Parameters() const { return parameters_; }

    // Calls the method. `target` is ignored for a static method and must be an
    // instance of the declaring type otherwise. Each argument is cast to its
    // parameter's type (nullptr stays nullptr). Returns the result when it is
    // an Object pointer, else nullptr. Throws std::invalid_argument for a
    // wrong target, argument count or argument type, or when a parameter is a
    // value type that cannot be filled from objects.
    Object* Invoke(Object* target, std::span<Object* const> arguments) const;

    // True for an instance method whose parameters are all object pointers
    // passed by value (`T*`): it can take its arguments from a supplier.
    bool CanInvokeSupplied() const { return static_cast<bool>(directInvoker_); }
    // Calls the method directly, each argument asked from `supply` with its
    // parameter's type, in parameter order, without an argument array. The
    // target and argument checks of Invoke apply; throws std::invalid_argument
    // when CanInvokeSupplied() is false.
    Object* InvokeSupplied(Object* target, const ArgumentSupplier& supply) const;
    // The unchecked direct call behind InvokeSupplied, for callers that
    // checked the target's class once (empty when CanInvokeSupplied() is
    // false).
    const DirectInvoker& Direct() const { return directInvoker_; }

private:
    void CheckTarget(Object* target) const;

    std::string name_;
    const Type* declaringType_;
    Access access_;
    bool static_;
    const Type* returnType_;
    std::vector<ParameterInfo> parameters_;
    Invoker invoker_;
    DirectInvoker directInvoker_;
};

}  // namespace Engine
