/*
 * Checks that Rect, stored as a position and a size, reports its corners consistently and treats
 * its edges the same way in point and overlap queries.
 */
#include "Engine/Math/Rect.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Rect, AccessorsDescribeTheCorners) {
    // Takes corners, not a size: the width is 5 - 1 = 4 and the height 8 - 2 = 6.
    const Rect rect = Rect::MinMaxRect(1, 2, 5, 8);
    EXPECT_EQ(rect, Rect(1, 2, 4, 6));
    EXPECT_EQ(rect.xMax(), 5.0f);
    EXPECT_EQ(rect.yMax(), 8.0f);
    EXPECT_EQ(rect.center(), Vector2(3, 5));
    EXPECT_EQ(rect.size(), Vector2(4, 6));
    EXPECT_EQ(rect.position(), Vector2(1, 2));
}

TEST(Rect, ContainsIncludesTheMinimumEdgesOnly) {
    const Rect rect(0, 0, 10, 5);
    struct Case { Vector2 point; bool expected; };
    // With the maximum edges left out, a point on the border between two adjoining rects belongs
    // to only one.
    const Case cases[] = {
        {{5, 2}, true}, {{0, 0}, true}, {{10, 2}, false}, {{5, 5}, false}, {{-0.1f, 2}, false}, {{9.99f, 4.99f}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rect.Contains(c.point), c.expected) << c.point.x << ", " << c.point.y;
    }
}

TEST(Rect, OverlapsNeedsASharedArea) {
    const Rect rect(0, 0, 10, 10);
    struct Case { Rect other; bool expected; };
    // Rows three and four merely touch, at x = 10 and at y = 0, and do not count.
    const Case cases[] = {
        {{5, 5, 10, 10}, true},
        {{2, 2, 1, 1}, true},
        {{10, 0, 5, 5}, false},
        {{0, -5, 10, 5}, false},
        {{-5, -5, 30, 30}, true},
        {{20, 20, 1, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rect.Overlaps(c.other), c.expected) << c.other.x << ", " << c.other.y;
        // Asked both ways round, since the answer must not depend on which rect encloses the
        // other.
        EXPECT_EQ(c.other.Overlaps(rect), c.expected) << c.other.x << ", " << c.other.y;
    }
}

} // namespace
} // namespace Engine
