#pragma once

namespace Engine {

class Type;

// How a parameter is passed: `T*` by value (the only form the injection
// framework can fill), `T*&` by reference, `T* const&` as input reference,
// `Out<T*>` as output.
enum class ParameterMode { ByValue, Out, In, ByRef };

class ParameterInfo {
public:
    ParameterInfo(const Type& type, ParameterMode mode) : type_(&type), mode_(mode) {}

    // The parameter's type without pointer or reference: `LevelManager` for
    // `LevelManager*`, `int` for `int`.
    const Type& ParameterType() const { return *type_; }
    ParameterMode Mode() const { return mode_; }

private:
    const Type* type_;
    ParameterMode mode_;
};

}  // namespace Engine
