/*
 * Enlarges the canvas scaler's reference resolution to make up for the screen area lost outside
 * the safe area. The base class has EnsureInitialized find the scaler first, then calls
 * ApplySafeArea with each area to lay out.
 */
#include "UIScalingToolkit/SafeAreaCanvasScaler.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/CanvasScaler.h"
#include "UIScalingToolkit/SafeAreaUtils.h"

namespace Kestrow::UIScalingToolkit {

void SafeAreaCanvasScaler::EnsureInitialized() {
    if (_canvasScaler) return;
    _canvasScaler = GetComponent<Engine::CanvasScaler>();
    if (!_canvasScaler) Engine::Log::Error("SafeAreaCanvasScaler needs a CanvasScaler on its object", this);
}

void SafeAreaCanvasScaler::ApplySafeArea(const Engine::Rect& safeArea) {
    Engine::CanvasScaler* scaler = _canvasScaler.get();
    // EnsureInitialized has already logged the missing scaler, so this stays silent.
    if (scaler == nullptr) return;
    const SafeRectAnchors anchors = SafeAreaUtils::CalculateSafeRectAnchors(safeArea);
    scaler->SetUiScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
    scaler->SetMatchWidthOrHeight(_matchWidthOrHeight);
    // With a safe area of full width and 0.9 of the height, 1080 x 1920 becomes 1080 x 2133.3, and
    // 0.9 of that height is 1920 again.
    scaler->SetReferenceResolution({_referenceResolution.x / (anchors.max.x - anchors.min.x),
                                    _referenceResolution.y / (anchors.max.y - anchors.min.y)});
}

}  // namespace Kestrow::UIScalingToolkit

using Kestrow::UIScalingToolkit::SafeAreaCanvasScaler;

ENGINE_REGISTER_TYPE(SafeAreaCanvasScaler, "Kestrow.UIScalingToolkit.SafeAreaCanvasScaler")
    .Base<Kestrow::UIScalingToolkit::SafeAreaBehaviour>()
    .Field("_referenceResolution", &SafeAreaCanvasScaler::_referenceResolution)
    .Field("_matchWidthOrHeight", &SafeAreaCanvasScaler::_matchWidthOrHeight);
