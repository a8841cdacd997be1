#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Collider;

// Two colliders that overlap, in either order.
struct ColliderPair {
    Collider* first;
    Collider* second;
};

// Follows trigger contacts from step to step and tells the colliders' own
// objects: OnTriggerEnter once when a pair starts to overlap, OnTriggerStay on
// each later step, OnTriggerExit when it parts or when one side leaves the
// world. Each side hears of the other; callbacks may enable, disable or
// destroy colliders at any time. Steady steps allocate nothing.
class TriggerTracker {
public:
    TriggerTracker();

    // Takes the pairs overlapping after a step (reordered in place) and
    // delivers this step's enters, stays and exits, in a fixed order.
    void Advance(std::vector<ColliderPair>& overlaps);
    // Ends every pair of `collider`, which is leaving the world: each other
    // side that was told of the pair gets its exit now, while `collider`
    // still exists; `collider` itself hears nothing more.
    void Forget(const Collider& collider);

private:
    enum class Phase : std::uint8_t { Touching, Entering, Staying, Leaving, Dead };
    enum class Kind { Enter, Stay, Exit };

    struct Pair {
        Collider* side[2];
        std::int64_t id[2];
        Phase phase;
        std::uint8_t announced;  // sides told of the enter (bit 0, bit 1)
    };

    static Pair Make(const ColliderPair& pair);
    static bool Before(const Pair& a, const Pair& b);
    void Merge(std::vector<ColliderPair>& overlaps);
    void Deliver(std::size_t index);
    // Calls the hook on every component of `self`'s object. Stops early when
    // the pair at `index` dies, or (index < 0) when either collider is freed.
    void Send(Kind kind, Collider& self, Collider& other, std::ptrdiff_t index);

    std::vector<Pair> pairs_;    // sorted by instance ids
    std::vector<Pair> merged_;
    std::vector<Pair> current_;
};

}  // namespace Engine
