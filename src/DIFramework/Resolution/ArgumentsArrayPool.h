#pragma once

#include <span>
#include <vector>

namespace Engine {
class Object;
}

namespace Kestrow::DIFramework::Resolution {

// The pool behind Injection::RentArgumentsArray: free arrays of object
// references by length. It owns every array it makes, so an array that is
// never returned is not lost, and arrays lent out survive ForgetFreeArrays.
class ArgumentsArrayPool {
public:
    using Array = std::vector<Engine::Object*>;

    ArgumentsArrayPool() = delete;

    static Array* Rent(int length);
    static void Return(Array* array);
    // Frees the arrays that wait in the pool.
    static void ForgetFreeArrays();
};

// An argument array rented for one scope and returned when the scope ends,
// also when it ends by an exception.
class RentedArguments {
public:
    explicit RentedArguments(int length) : array_(ArgumentsArrayPool::Rent(length)) {}
    ~RentedArguments() { ArgumentsArrayPool::Return(array_); }
    RentedArguments(const RentedArguments&) = delete;
    RentedArguments& operator=(const RentedArguments&) = delete;

    Engine::Object*& operator[](std::size_t index) const { return (*array_)[index]; }
    std::span<Engine::Object* const> span() const { return *array_; }

private:
    ArgumentsArrayPool::Array* array_;
};

}  // namespace Kestrow::DIFramework::Resolution
