#pragma once

#include <vector>

#include "DIFramework/Pooling/ListPool.h"

namespace Kestrow::DIFramework::Pooling {

// A list rented from ListPool<T> for one scope and returned when the scope
// ends, also when it ends by an exception.
template <class T>
class PooledList {
public:
    PooledList() : list_(ListPool<T>::Rent()) {}
    ~PooledList() { ListPool<T>::Return(list_); }
    PooledList(const PooledList&) = delete;
    PooledList& operator=(const PooledList&) = delete;

    std::vector<T>& operator*() const { return *list_; }
    std::vector<T>* operator->() const { return list_; }
    std::vector<T>* get() const { return list_; }

private:
    std::vector<T>* list_;
};

}  // namespace Kestrow::DIFramework::Pooling
