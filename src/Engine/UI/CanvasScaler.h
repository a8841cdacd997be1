#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {

// How a canvas scales its content.
enum class CanvasScaleMode {
    ConstantPixelSize,    // by scaleFactor
    ScaleWithScreenSize,  // so that referenceResolution fits the screen
};

// Sits on a canvas's object and decides the canvas's scale factor. Scaling
// with the screen size blends, in log space, the width ratio (match 0) and
// the height ratio (match 1) of the screen to the reference resolution.
// Enabling or disabling it lays out its canvas at once, whichever of the two
// components came first on the object.
class CanvasScaler : public Behaviour {
public:
    CanvasScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(CanvasScaleMode mode) { uiScaleMode_ = mode; }
    // The factor of the constant pixel size mode.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    const Vector2& referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const Vector2& resolution) { referenceResolution_ = resolution; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }

    // The canvas scale for a screen of `screenSize` pixels; 1 for sizes or
    // settings that give no positive scale.
    float ComputeScaleFactor(const Vector2& screenSize) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(CanvasScaler)

    void LayOutCanvas();

    CanvasScaleMode uiScaleMode_ = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    Vector2 referenceResolution_{800, 600};
    float matchWidthOrHeight_ = 0;
};

}  // namespace Engine
