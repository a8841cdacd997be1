/*
 * Places a UI rectangle over the safe area through its anchors alone. EnsureInitialized finds the
 * rectangle, and ApplySafeArea turns each area passed by the base class into anchors.
 */
#include "UIScalingToolkit/SafeAreaRect.h"

#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/RectTransform.h"
#include "UIScalingToolkit/SafeAreaUtils.h"

namespace Kestrow::UIScalingToolkit {

void SafeAreaRect::EnsureInitialized() {
    if (_rectTransform) return;
    _rectTransform = dynamic_cast<Engine::RectTransform*>(&transform());
    if (!_rectTransform) Engine::Log::Error("SafeAreaRect needs a RectTransform on its object", this);
}

void SafeAreaRect::ApplySafeArea(const Engine::Rect& safeArea) {
    Engine::RectTransform* rect = _rectTransform.get();
    if (rect == nullptr) return;
    // An offset left here would shift or resize the rectangle relative to its anchors.
    rect->SetAnchoredPosition(Engine::Vector2::zero);
    rect->SetSizeDelta(Engine::Vector2::zero);
    // On a screen 2000 pixels high, a safe area from y 100 to 1900 gives vertical anchors of 0.05
    // and 0.95.
    const SafeRectAnchors anchors = SafeAreaUtils::CalculateSafeRectAnchors(safeArea);
    rect->SetAnchorMin(anchors.min);
    rect->SetAnchorMax(anchors.max);
}

}  // namespace Kestrow::UIScalingToolkit

using Kestrow::UIScalingToolkit::SafeAreaRect;

ENGINE_REGISTER_TYPE(SafeAreaRect, "Kestrow.UIScalingToolkit.SafeAreaRect")
    .Base<Kestrow::UIScalingToolkit::SafeAreaBehaviour>();
