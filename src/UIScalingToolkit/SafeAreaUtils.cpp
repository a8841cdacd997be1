/*
 * Adjusts the device's safe area in pixels, then expresses the result as fractions of the screen
 * for use as anchors.
 */
#include "UIScalingToolkit/SafeAreaUtils.h"

#include "Engine/Math/Mathf.h"
#include "Engine/UI/Screen.h"

namespace Kestrow::UIScalingToolkit {

Engine::Rect SafeAreaUtils::CalculateAdjustedSafeArea(bool ignoreBottom, float topPadding, float bottomPadding) {
    Engine::Rect area = Engine::Screen::safeArea();
    if (ignoreBottom) {
        // The height must take in y before y is cleared, which keeps the top edge: y 100 and
        // height 1800 become 0 and 1900.
        area.height += area.y;
        area.y = 0;
    }
    if (!Engine::Mathf::Approximately(topPadding, 0)) area.height -= topPadding;
    if (!Engine::Mathf::Approximately(bottomPadding, 0)) {
        // Moving y up alone would push the top edge up as well, hence the equal cut in height.
        area.y += bottomPadding;
        area.height -= bottomPadding;
    }
    return area;
}

SafeRectAnchors SafeAreaUtils::CalculateSafeRectAnchors(const Engine::Rect& safeArea) {
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    return {{safeArea.xMin() / width, safeArea.yMin() / height}, {safeArea.xMax() / width, safeArea.yMax() / height}};
}

}  // namespace Kestrow::UIScalingToolkit
