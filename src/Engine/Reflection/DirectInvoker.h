#pragma once

#include <cstddef>
#include <cstring>

#include "Engine/Reflection/ArgumentSupplier.h"

namespace Engine {

class Object;

// The direct call of one registered instance method whose parameters are all
// object pointers passed by value: made by the type registration from the
// member pointer (detail::MakeDirectInvoker), it converts the target with a
// static cast where the class allows one and takes each argument from a
// supplier, in parameter order, without an argument array, a descriptor or a
// heap-held closure. The target must be an object of the registered class;
// the caller checks that once (baked injection by the exact type).
class DirectInvoker {
public:
    using MethodBytes = unsigned char[2 * sizeof(void*)];
    using Call = Object* (*)(const MethodBytes& method, Object& target, const ArgumentSupplier& supply);

    DirectInvoker() = default;
    DirectInvoker(Call call, const void* method, std::size_t size) : call_(call) {
        std::memcpy(method_, method, size);
    }

    explicit operator bool() const { return call_ != nullptr; }
    Object* operator()(Object& target, const ArgumentSupplier& supply) const { return call_(method_, target, supply); }

private:
    Call call_ = nullptr;
    alignas(void*) MethodBytes method_{};
};

}  // namespace Engine
