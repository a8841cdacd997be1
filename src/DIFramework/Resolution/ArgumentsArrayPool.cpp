/*
 * Recycles argument arrays so that repeated calls with the same number of parameters need no new
 * allocation. Rent takes the array returned last for that exact length and allocates only when
 * none waits; Return empties the array and files it for the next Rent. Both work on one pool
 * shared by the whole program and take no lock.
 */
#include "DIFramework/Resolution/ArgumentsArrayPool.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "DIFramework/ArgumentErrors.h"
#include "DIFramework/Resolution/Injection.h"

namespace Kestrow::DIFramework::Resolution {

namespace {

struct Pool {
    // Every array the pool made and still owns.
    std::unordered_map<const ArgumentsArrayPool::Array*, std::unique_ptr<ArgumentsArrayPool::Array>> owned;
    // FreeArgumentsArraysCache: free arrays by length, the last returned last.
    std::unordered_map<std::size_t, std::vector<ArgumentsArrayPool::Array*>> freeByLength;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

ArgumentsArrayPool::Array* ArgumentsArrayPool::Rent(int length) {
    if (length < 0) ThrowArgumentOutOfRange("Length cannot be negative.", "length", length);
    Pool& pool = ThePool();
    // The subscript creates an empty list for a length seen for the first time, so the test below
    // needs no separate lookup.
    std::vector<Array*>& free = pool.freeByLength[static_cast<std::size_t>(length)];
    if (!free.empty()) {
        Array* array = free.back();
        free.pop_back();
        return array;
    }
    auto made = std::make_unique<Array>(static_cast<std::size_t>(length), nullptr);
    Array* array = made.get();
    // The key was read from `made` before the move, because `made` is null afterwards. The array
    // itself does not move.
    pool.owned.emplace(array, std::move(made));
    return array;
}

void ArgumentsArrayPool::Return(Array* array) {
    CheckNotNull(array, "array");
    Pool& pool = ThePool();
    // Only the pointer's value is looked up here, before anything reads through it.
    if (!pool.owned.contains(array)) ThrowArgument("The array was not rented from this pool.", "array");
    // Rent hands a reused array out as it is, so this is what keeps its promise of null entries.
    std::fill(array->begin(), array->end(), nullptr);
    std::vector<Array*>& free = pool.freeByLength[array->size()];
    if (std::find(free.begin(), free.end(), array) == free.end()) free.push_back(array);
}

void ArgumentsArrayPool::ForgetFreeArrays() {
    Pool& pool = ThePool();
    for (auto& [length, free] : pool.freeByLength) {
        for (Array* array : free) pool.owned.erase(array);
    }
    // The lists still hold pointers to the arrays just destroyed, so they must go in the same
    // call.
    pool.freeByLength.clear();
}

Injection::ArgumentsArray* Injection::RentArgumentsArray(int length) { return ArgumentsArrayPool::Rent(length); }

void Injection::ReturnArgumentsArray(ArgumentsArray* array) { ArgumentsArrayPool::Return(array); }

}  // namespace Kestrow::DIFramework::Resolution
