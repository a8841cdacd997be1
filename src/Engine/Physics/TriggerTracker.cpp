/*
 * Turns each step's list of overlapping pairs into enter, stay and exit calls on the components of
 * both objects. Advance merges the new list with the remembered pairs, delivers by index, then
 * erases the dead ones. Hooks can lead back into Forget while delivery is running, so Forget only
 * marks pairs Dead and leaves the list's size alone, which keeps the indexes valid. Both lists are
 * sorted by instance ids.
 */
#include "Engine/Physics/TriggerTracker.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "Engine/Core/HookCall.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Collider.h"

namespace Engine {

namespace {
constexpr std::size_t kInitialPairs = 256;
}

TriggerTracker::TriggerTracker() {
    pairs_.reserve(kInitialPairs);
    merged_.reserve(kInitialPairs);
    current_.reserve(kInitialPairs);
}

TriggerTracker::Pair TriggerTracker::Make(const ColliderPair& pair) {
    Collider* low = pair.first;
    Collider* high = pair.second;
    // Ordering by id makes (9, 4) and (4, 9) the same pair. The ids are copied into the pair, so
    // later comparisons need not touch the colliders.
    if (high->GetInstanceID() < low->GetInstanceID()) std::swap(low, high);
    return Pair{{low, high}, {low->GetInstanceID(), high->GetInstanceID()}, Phase::Entering, 0};
}

bool TriggerTracker::Before(const Pair& a, const Pair& b) {
    return std::tie(a.id[0], a.id[1]) < std::tie(b.id[0], b.id[1]);
}

void TriggerTracker::Advance(std::vector<ColliderPair>& overlaps) {
    Merge(overlaps);
    for (std::size_t i = 0; i < pairs_.size(); ++i) Deliver(i);
    std::erase_if(pairs_, [](const Pair& pair) { return pair.phase == Phase::Dead; });
}

// Pairs in both lists stay, pairs only in the old list leave, pairs only in
// the new list enter. Pairs that died between steps are dropped.
void TriggerTracker::Merge(std::vector<ColliderPair>& overlaps) {
    current_.clear();
    for (const ColliderPair& overlap : overlaps) current_.push_back(Make(overlap));
    std::sort(current_.begin(), current_.end(), Before);
    // Sorting has put duplicates side by side, which std::unique relies on.
    current_.erase(std::unique(current_.begin(), current_.end(),
                               [](const Pair& a, const Pair& b) { return !Before(a, b) && !Before(b, a); }),
                   current_.end());

    merged_.clear();
    std::size_t old = 0;
    std::size_t now = 0;
    // Walks both sorted lists in step. With old pairs 1-2 and 1-5 and new pairs 1-5 and 3-4, the
    // first leaves, 1-5 stays and 3-4 enters.
    while (old < pairs_.size() || now < current_.size()) {
        // Skipped before any comparison, so a dead pair that overlaps again enters afresh.
        if (old < pairs_.size() && pairs_[old].phase == Phase::Dead) {
            ++old;
        } else if (now == current_.size() || (old < pairs_.size() && Before(pairs_[old], current_[now]))) {
            merged_.push_back(pairs_[old++]);
            merged_.back().phase = Phase::Leaving;
        } else if (old == pairs_.size() || Before(current_[now], pairs_[old])) {
            merged_.push_back(current_[now++]);
        } else {
            // Keeps the old entry rather than the new one, since it holds the record of which
            // sides were told.
            merged_.push_back(pairs_[old++]);
            merged_.back().phase = Phase::Staying;
            ++now;
        }
    }
    // The former list's storage is reused for the next merge.
    std::swap(pairs_, merged_);
}

void TriggerTracker::Deliver(std::size_t index) {
    Kind kind;
    switch (pairs_[index].phase) {
    case Phase::Entering: kind = Kind::Enter; break;
    case Phase::Staying: kind = Kind::Stay; break;
    case Phase::Leaving: kind = Kind::Exit; break;
    default: return;
    }
    for (int side = 0; side < 2; ++side) {
        // Looked up and checked anew for each side, because the first side's hooks may have killed
        // the pair.
        Pair& pair = pairs_[index];
        if (pair.phase == Phase::Dead) return;
        const std::uint8_t bit = static_cast<std::uint8_t>(1 << side);
        if (kind == Kind::Enter) {
            // Bit 1 stands for side 0 and bit 2 for side 1. The bit is set before the hooks run,
            // so a Forget from inside them still sends this side its exit; a side not yet told
            // gets none.
            pair.announced |= bit;
        } else if ((pair.announced & bit) == 0) {
            continue;
        } else if (kind == Kind::Exit) {
            // Cleared before sending, so a Forget during the exit hooks cannot cause a second
            // exit.
            pair.announced &= static_cast<std::uint8_t>(~bit);
        }
        Send(kind, *pair.side[side], *pair.side[1 - side], static_cast<std::ptrdiff_t>(index));
    }
    Pair& pair = pairs_[index];
    if (pair.phase != Phase::Dead) pair.phase = kind == Kind::Exit ? Phase::Dead : Phase::Touching;
}

void TriggerTracker::Forget(const Collider& collider) {
    // Taken up front, because an exit hook may destroy the collider while the loop is still
    // running.
    const AliveToken leavingAlive = collider.LivenessToken();
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        Pair& pair = pairs_[i];
        if (pair.phase == Phase::Dead) continue;
        int leaving;
        if (pair.side[0] == &collider) {
            leaving = 0;
        } else if (pair.side[1] == &collider) {
            leaving = 1;
        } else {
            continue;
        }
        const int staying = 1 - leaving;
        const bool told = (pair.announced & (1 << staying)) != 0;
        // Marked before sending, so a nested Forget passes over this pair. Only the staying side
        // hears of the exit, and only if it had been told of the enter.
        pair.phase = Phase::Dead;
        pair.announced = 0;
        if (told && *leavingAlive) Send(Kind::Exit, *pair.side[staying], *pair.side[leaving], -1);
    }
}

void TriggerTracker::Send(Kind kind, Collider& self, Collider& other, std::ptrdiff_t index) {
    // An index below 0 means the pair is already Dead and its phase can tell nothing, so liveness
    // tokens stand in for it.
    const AliveToken selfAlive = index < 0 ? self.LivenessToken() : nullptr;
    const AliveToken otherAlive = index < 0 ? other.LivenessToken() : nullptr;
    SceneObject& object = self.sceneObject();
    // The size is read again each round, since hooks may add or remove components.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        switch (kind) {
        case Kind::Enter:
            detail::CallHook("OnTriggerEnter", component, [&] { component.OnTriggerEnter(other); });
            break;
        case Kind::Stay:
            detail::CallHook("OnTriggerStay", component, [&] { component.OnTriggerStay(other); });
            break;
        case Kind::Exit:
            detail::CallHook("OnTriggerExit", component, [&] { component.OnTriggerExit(other); });
            break;
        }
        // Checked after each hook, before the object or the other collider is touched again.
        const bool goOn =
            index >= 0 ? pairs_[static_cast<std::size_t>(index)].phase != Phase::Dead : *selfAlive && *otherAlive;
        if (!goOn) return;
    }
}

}  // namespace Engine
