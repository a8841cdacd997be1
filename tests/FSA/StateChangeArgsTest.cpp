/*
 * Checks that the arguments of a state change compare and hash by the identity of their two
 * states, in order, with null allowed on either side. The tests take the equality first, then the
 * exact hash formula, and last both together through an unordered set.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_set>

#include "FSA/IdentityHash.h"
#include "FSA/NullState.h"
#include "FSA/StateChangeArgs.h"

namespace {

using Kestrow::FSA::IdentityHash;
using Kestrow::FSA::NullState;
using Args = Kestrow::FSA::StateChangeArgs<std::string>;

TEST(StateChangeArgsTest, EqualWhenBothStatesAreTheSameObjects) {
    NullState<std::string> a;
    NullState<std::string> b;
    // The extra parentheses are needed: the preprocessor would take the comma inside the braces as
    // a separator between macro arguments.
    EXPECT_TRUE((Args{&a, &b}).Equals(Args{&a, &b}));
    EXPECT_FALSE((Args{&a, &b}).Equals(Args{&b, &a}));
    EXPECT_FALSE((Args{&a, &b}).Equals(Args{&a, nullptr}));
    EXPECT_FALSE((Args{nullptr, &b}).Equals(Args{&a, &b}));
    EXPECT_TRUE((Args{nullptr, nullptr}).Equals(Args{}));
    EXPECT_FALSE((Args{}).Equals(std::string())) << "a value of another type is never equal";
    EXPECT_EQ((Args{&a, &b}), (Args{&a, &b}));
}

TEST(StateChangeArgsTest, HashCombinesOldTimes397WithNew) {
    NullState<std::string> first;
    NullState<std::string> second;
    Kestrow::FSA::IState<std::string>* a = &first;
    Kestrow::FSA::IState<std::string>* b = &second;
    // The arithmetic is done unsigned so that a large product wraps around; overflow of a signed
    // int would be undefined.
    const auto hash = [](const void* state) { return static_cast<std::uint32_t>(IdentityHash(state)); };
    EXPECT_EQ((Args{}).GetHashCode(), 0);
    // A null state counts as 0, and 0 * 397 ^ hash(b) is just hash(b).
    EXPECT_EQ((Args{nullptr, b}).GetHashCode(), IdentityHash(b));
    EXPECT_EQ((Args{a, nullptr}).GetHashCode(), static_cast<std::int32_t>(hash(a) * 397u));
    // With hashes 2 and 5 this would be 794 ^ 5 = 799. Multiplying one side makes the order count,
    // which a plain XOR would not.
    EXPECT_EQ((Args{a, b}).GetHashCode(), static_cast<std::int32_t>((hash(a) * 397u) ^ hash(b)));
}

TEST(StateChangeArgsTest, WorksAsASetKey) {
    NullState<std::string> a;
    NullState<std::string> b;
    // The repeated pair falls together, while the swapped pair and the empty one stay separate:
    // three entries.
    std::unordered_set<Args> seen{{&a, &b}, {&a, &b}, {&b, &a}, {}};
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
