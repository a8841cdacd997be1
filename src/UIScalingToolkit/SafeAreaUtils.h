#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"

namespace Kestrow::UIScalingToolkit {

// The anchors of a rectangle that covers a part of the screen, as fractions
// of the screen's size.
struct SafeRectAnchors {
    Engine::Vector2 min;
    Engine::Vector2 max;
};

// Safe-area arithmetic in screen pixels, origin at the bottom left.
class SafeAreaUtils {
public:
    SafeAreaUtils() = delete;

    // The device's safe area, its bottom edge moved to the screen's bottom when
    // `ignoreBottom`, then its top edge moved down by `topPadding` and its
    // bottom edge up by `bottomPadding` (paddings approximately 0 change
    // nothing). The left and right edges stay.
    static Engine::Rect CalculateAdjustedSafeArea(bool ignoreBottom, float topPadding, float bottomPadding);
    // The rectangle's corners divided by the screen's size in whole pixels.
    static SafeRectAnchors CalculateSafeRectAnchors(const Engine::Rect& safeArea);
};

}  // namespace Kestrow::UIScalingToolkit
