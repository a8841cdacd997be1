#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

class Component;

// The components visited for one per-frame hook, in execution order and,
// within an order, in the order they were enabled. Adding during a visit
// takes effect after it (so objects created during an update act from the
// next pass); removing during a visit takes effect at once. Steady-state use
// allocates nothing.
class HookList {
public:
    explicit HookList(int slot) : slot_(slot) {}

    void Add(Component& component, int order);
    void Remove(Component& component);

    template <class Visit>
    void ForEach(Visit&& visit) {
        visiting_ = true;
        for (Bucket& bucket : buckets_) {
            for (std::size_t i = 0; i < bucket.items.size(); ++i) {
                if (Component* component = bucket.items[i]) visit(*component);
            }
        }
        visiting_ = false;
        Settle();
    }

    std::size_t size() const;

private:
    struct Bucket {
        int order;
        std::vector<Component*> items;
        std::size_t holes = 0;
    };
    Bucket& BucketFor(int order);
    void Insert(Component& component, int order);
    void Settle();

    int slot_;
    bool visiting_ = false;
    std::vector<Bucket> buckets_;
    std::vector<Component*> pending_;
};

}  // namespace Engine
