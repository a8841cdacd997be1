#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "FSA/IdentityHash.h"

namespace Kestrow::FSA {

template <class T>
class IState;

// Data of an automaton's StateChanged: the state it left and the state it
// entered; either may be none (OldState is none for the change a run reports).
template <class T>
struct StateChangeArgs {
    IState<T>* OldState = nullptr;
    IState<T>* NewState = nullptr;

    // Both states are the same objects (none equals only none).
    bool Equals(const StateChangeArgs& other) const {
        return OldState == other.OldState && NewState == other.NewState;
    }
    // A value of any other type is never equal.
    template <class Other>
    bool Equals(const Other&) const {
        return false;
    }

    // hash(OldState) * 397 XOR hash(NewState), a missing state counting as 0,
    // with 32-bit wrap-around.
    std::int32_t GetHashCode() const {
        const std::uint32_t oldHash = OldState ? static_cast<std::uint32_t>(IdentityHash(OldState)) * 397u : 0u;
        const std::uint32_t newHash = NewState ? static_cast<std::uint32_t>(IdentityHash(NewState)) : 0u;
        return static_cast<std::int32_t>(oldHash ^ newHash);
    }

    friend bool operator==(const StateChangeArgs& a, const StateChangeArgs& b) { return a.Equals(b); }
};

}  // namespace Kestrow::FSA

template <class T>
struct std::hash<Kestrow::FSA::StateChangeArgs<T>> {
    std::size_t operator()(const Kestrow::FSA::StateChangeArgs<T>& args) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(args.GetHashCode()));
    }
};
