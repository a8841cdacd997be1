#pragma once

#include <cstdint>

namespace Kestrow::FSA {

// A 32-bit hash of an object's address: the hash of objects whose equality is
// identity. Stable for the object's lifetime.
inline std::int32_t IdentityHash(const void* object) {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
}

}  // namespace Kestrow::FSA
