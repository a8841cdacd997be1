#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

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
               std::vector<ParameterInfo> parameters, Invoker invoker);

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

private:
    std::string name_;
    const Type* declaringType_;
    Access access_;
    bool static_;
    const Type* returnType_;
    std::vector<ParameterInfo> parameters_;
    Invoker invoker_;
};

}  // namespace Engine
