/*
 * Works out a canvas's scale from a fixed factor or the screen size, and lays the canvas out when
 * the scaler is enabled or disabled. Canvas asks for the factor at each layout, so a changed
 * setting takes effect at the next one.
 */
#include "Engine/UI/CanvasScaler.h"

#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

float CanvasScaler::ComputeScaleFactor(const Vector2& screenSize) const {
    float scale = scaleFactor_;
    if (uiScaleMode_ == CanvasScaleMode::ScaleWithScreenSize) {
        // Keeps zero and negative sizes out of the divisions and logarithms below.
        if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) {
            return 1;
        }
        const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
        const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
        // A screen of 1600 by 600 against 800 by 600 gives logarithms 1 and 0; a match of 0.5
        // blends them to 0.5, a scale of about 1.41.
        scale = std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight_));
    }
    // Also covers a constant factor of zero, below zero or NaN, since the canvas divides the
    // screen size by the result.
    return std::isfinite(scale) && scale > 0 ? scale : 1;
}

void CanvasScaler::OnEnable() { LayOutCanvas(); }

void CanvasScaler::OnDisable() { LayOutCanvas(); }

void CanvasScaler::LayOutCanvas() {
    if (Canvas* canvas = sceneObject().GetComponent<Canvas>()) canvas->UpdateLayout();
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::CanvasScaleMode, "Engine.CanvasScaleMode")
    .Value("ConstantPixelSize", Engine::CanvasScaleMode::ConstantPixelSize)
    .Value("ScaleWithScreenSize", Engine::CanvasScaleMode::ScaleWithScreenSize);

ENGINE_REGISTER_TYPE(Engine::CanvasScaler, "Engine.CanvasScaler")
    .Base<Engine::Behaviour>()
    .Field("uiScaleMode", &Engine::CanvasScaler::uiScaleMode_)
    .Field("scaleFactor", &Engine::CanvasScaler::scaleFactor_)
    .Field("referenceResolution", &Engine::CanvasScaler::referenceResolution_)
    .Field("matchWidthOrHeight", &Engine::CanvasScaler::matchWidthOrHeight_)
    .DisallowMultiple();
