/*
 * Keeps components in buckets sorted by execution order, each component remembering its bucket's
 * order and its index there. Removal uses that index to blank the entry instead of shifting the
 * others, and Settle closes the gaps after a visit. Components added during a visit wait in a
 * pending list, so neither the buckets nor their items are reallocated under the running loop.
 */
#include "Engine/Core/HookList.h"

#include <algorithm>

#include "Engine/Core/Component.h"

namespace Engine {

HookList::Bucket& HookList::BucketFor(int order) {
    auto at = std::lower_bound(buckets_.begin(), buckets_.end(), order,
                               [](const Bucket& bucket, int value) { return bucket.order < value; });
    // A missing order is inserted at the lower bound, which keeps the buckets sorted: 5 added to
    // 0, 10 lands between them.
    if (at == buckets_.end() || at->order != order) at = buckets_.insert(at, Bucket{order, {}, 0});
    return *at;
}

void HookList::Insert(Component& component, int order) {
    Bucket& bucket = BucketFor(order);
    component.hookSlot_[slot_] = bucket.items.size();
    component.hookOrder_[slot_] = order;
    component.inHook_[slot_] = true;
    bucket.items.push_back(&component);
}

void HookList::Add(Component& component, int order) {
    if (component.inHook_[slot_]) return;
    if (visiting_) {
        component.hookOrder_[slot_] = order;
        component.inHook_[slot_] = true;
        // The largest index marks a component that is still pending and has no bucket entry, which
        // Remove checks before it indexes a bucket.
        component.hookSlot_[slot_] = static_cast<std::size_t>(-1);
        pending_.push_back(&component);
        return;
    }
    Insert(component, order);
}

void HookList::Remove(Component& component) {
    if (!component.inHook_[slot_]) return;
    component.inHook_[slot_] = false;
    if (component.hookSlot_[slot_] == static_cast<std::size_t>(-1)) {
        std::erase(pending_, &component);
        return;
    }
    Bucket& bucket = BucketFor(component.hookOrder_[slot_]);
    // Erasing here would shift later items, making their stored slots wrong and letting a running
    // visit skip one.
    bucket.items[component.hookSlot_[slot_]] = nullptr;
    ++bucket.holes;
}

void HookList::Settle() {
    for (Bucket& bucket : buckets_) {
        if (bucket.holes == 0) continue;
        std::size_t kept = 0;
        for (Component* component : bucket.items) {
            if (component == nullptr) continue;
            // Survivors move down in order and learn their new index: A, null, C becomes A, C,
            // with C's slot going from 2 to 1.
            component->hookSlot_[slot_] = kept;
            bucket.items[kept++] = component;
        }
        bucket.items.resize(kept);
        bucket.holes = 0;
    }
    if (pending_.empty()) return;
    for (Component* component : pending_) {
        component->inHook_[slot_] = false;
        Insert(*component, component->hookOrder_[slot_]);
    }
    pending_.clear();
}

std::size_t HookList::size() const {
    std::size_t count = pending_.size();
    for (const Bucket& bucket : buckets_) count += bucket.items.size() - bucket.holes;
    return count;
}

}  // namespace Engine
