/*
 * Seeds the shared random source and checks that its sequence repeats and that integer, float and
 * unit-sphere draws keep to their bounds.
 */
#include "Engine/Core/Random.h"

#include <gtest/gtest.h>

#include <vector>

#include "Support/EngineTest.h"

namespace {

using RandomTest = EngineTest;

TEST_F(RandomTest, IsRepeatableForASeedAndKeepsToItsRanges) {
    const auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 4; ++i) values.push_back(Engine::Random::Range(0.0f, 1.0f));
        return values;
    };
    Engine::Random::InitState(7);
    const std::vector<float> first = draw();
    Engine::Random::InitState(7);
    EXPECT_EQ(draw(), first);

    // Range checks alone would pass for a source stuck on one value, so the flags also demand both
    // ends, -2 and 2.
    bool sawLowest = false, sawHighest = false;
    for (int i = 0; i < 1000; ++i) {
        const int value = Engine::Random::Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3) << "the upper bound is exclusive";
        sawLowest |= value == -2;
        sawHighest |= value == 2;
        const float number = Engine::Random::Range(1.5f, 2.5f);
        ASSERT_TRUE(number >= 1.5f && number <= 2.5f) << number;
        // The small allowance absorbs rounding when the length is computed.
        ASSERT_LE(Engine::Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
    }
    EXPECT_TRUE(sawLowest && sawHighest);
    EXPECT_EQ(Engine::Random::Range(4, 4), 4) << "an empty range gives its minimum";
}

}  // namespace
