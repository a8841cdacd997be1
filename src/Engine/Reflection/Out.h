#pragma once

namespace Engine {

// An output parameter: a method taking Out<T*> hands a value back through it.
// The type registry reports such parameters with the passing mode Out.
template <class T>
class Out {
public:
    explicit Out(T& target) : target_(&target) {}
    Out& operator=(const T& value) {
        *target_ = value;
        return *this;
    }
    T& operator*() const { return *target_; }
    T* operator->() const { return target_; }

private:
    T* target_;
};

}  // namespace Engine
