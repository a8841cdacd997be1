#include <gtest/gtest.h>

#include <string>

#include "Easing/Ease.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Tweening/LoopType.h"

namespace {

using Kestrow::Easing::Ease;

// Content writes ease curves and loop types by name; every curve must be
// readable under its own name as its own value.
TEST(TweenOptionTypesTest, EveryCurveIsKnownToContentByItsName) {
    const Engine::Type& type = Engine::Type::Find("Kestrow.Easing.Ease");
    ASSERT_TRUE(type.IsEnum());
    EXPECT_EQ(type.EnumValues().size(), static_cast<std::size_t>(Kestrow::Easing::EaseCount));
    for (int value = 0; value < Kestrow::Easing::EaseCount; ++value) {
        const std::string name(ToString(static_cast<Ease>(value)));
        EXPECT_EQ(type.EnumValueOf(name), value) << name;
    }
}

TEST(TweenOptionTypesTest, LoopTypesAreKnownToContentByTheirNames) {
    const Engine::Type& type = Engine::Type::Find("Engine.Tweening.LoopType");
    EXPECT_EQ(type.EnumValueOf("Restart"), static_cast<std::int64_t>(Engine::Tweening::LoopType::Restart));
    EXPECT_EQ(type.EnumValueOf("Yoyo"), static_cast<std::int64_t>(Engine::Tweening::LoopType::Yoyo));
    EXPECT_EQ(type.EnumValues().size(), 2u);
}

}  // namespace
