#pragma once

#include <functional>
#include <span>
#include <vector>

#include "Engine/Reflection/ParameterInfo.h"

namespace Engine {

class Object;
class Type;

// A registered public constructor of a plain type.
class ConstructorInfo {
public:
    using Invoker = std::function<Object*(std::span<Object* const> arguments)>;

    ConstructorInfo(const Type& declaringType, std::vector<ParameterInfo> parameters, Invoker invoker)
        : declaringType_(&declaringType), parameters_(std::move(parameters)), invoker_(std::move(invoker)) {}

    const Type& DeclaringType() const { return *declaringType_; }
    const std::vector<ParameterInfo>& Parameters() const { return parameters_; }

    // A new instance, owned by the caller. Arguments are cast as for
    // MethodInfo::Invoke; the same errors apply.
    Object* Invoke(std::span<Object* const> arguments) const { return invoker_(arguments); }

private:
    const Type* declaringType_;
    std::vector<ParameterInfo> parameters_;
    Invoker invoker_;
};

}  // namespace Engine
