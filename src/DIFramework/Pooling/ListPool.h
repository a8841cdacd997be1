#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "DIFramework/ArgumentErrors.h"

namespace Kestrow::DIFramework::Pooling {

// A pool of lists per element type, so temporary lists are not allocated
// again and again. Every list the pool makes stays the pool's for the whole
// run: Rent lends one out, Return takes it back (the most recently returned
// is lent next), and a list returned twice is held once. There is no upper
// bound. Main thread only.
template <class T>
class ListPool {
public:
    ListPool() = delete;

    // An empty list.
    static std::vector<T>* Rent() {
        State& pool = state();
        if (!pool.freeLists.empty()) {
            std::vector<T>* list = pool.freeLists.back();
            pool.freeLists.pop_back();
            pool.lists.at(list).isFree = false;
            list->clear();
            return list;
        }
        auto made = std::make_unique<std::vector<T>>();
        std::vector<T>* list = made.get();
        pool.lists.emplace(list, Owned{std::move(made), false});
        return list;
    }

    // Clears the list and takes it back. Throws std::invalid_argument for a
    // null list or one this pool did not lend.
    static void Return(std::vector<T>* list) {
        CheckNotNull(list, "list");
        State& pool = state();
        auto owned = pool.lists.find(list);
        if (owned == pool.lists.end()) ThrowArgument("The list was not rented from this pool.", "list");
        list->clear();
        if (owned->second.isFree) return;
        owned->second.isFree = true;
        pool.freeLists.push_back(list);
    }

    // The number of lists waiting to be lent.
    static int FreeCount() { return static_cast<int>(state().freeLists.size()); }

private:
    struct Owned {
        std::unique_ptr<std::vector<T>> list;
        bool isFree;
    };
    struct State {
        std::vector<std::vector<T>*> freeLists;
        // Every list the pool made, with whether it is free (the membership
        // test of Return, without allocating).
        std::unordered_map<const std::vector<T>*, Owned> lists;
    };

    static State& state() {
        static State pool;
        return pool;
    }
};

}  // namespace Kestrow::DIFramework::Pooling
