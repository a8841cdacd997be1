#pragma once

#include <functional>
#include <span>
#include <vector>

#include "Engine/Reflection/ArgumentSupplier.h"
#include "Engine/Reflection/ParameterInfo.h"

namespace Engine {

class Object;
class Type;

// A registered public constructor of a plain type.
class ConstructorInfo {
public:
    using Invoker = std::function<Object*(std::span<Object* const> arguments)>;
    using SuppliedInvoker = std::function<Object*(const ArgumentSupplier& supply)>;

    ConstructorInfo(const Type& declaringType, std::vector<ParameterInfo> parameters, Invoker invoker,
                    SuppliedInvoker suppliedInvoker = {})
        : declaringType_(&declaringType),
          parameters_(std::move(parameters)),
          invoker_(std::move(invoker)),
          suppliedInvoker_(std::move(suppliedInvoker)) {}

    const Type& DeclaringType() const { return *declaringType_; }
    const std::vector<ParameterInfo>& Parameters() const { return parameters_; }

    // A new instance, owned by the caller. Arguments are cast as for
    // MethodInfo::Invoke; the same errors apply.
    Object* Invoke(std::span<Object* const> arguments) const { return invoker_(arguments); }

    // True when every parameter is an object pointer passed by value (`T*`).
    bool CanInvokeSupplied() const { return static_cast<bool>(suppliedInvoker_); }
    // A new instance, owned by the caller, each argument asked from `supply`
    // with its parameter's type, in parameter order, without an argument
    // array. Throws std::invalid_argument when CanInvokeSupplied() is false or
    // an argument is not of its parameter's type.
    Object* InvokeSupplied(const ArgumentSupplier& supply) const;

private:
    const Type* declaringType_;
    std::vector<ParameterInfo> parameters_;
    Invoker invoker_;
    SuppliedInvoker suppliedInvoker_;
};

}  // namespace Engine
