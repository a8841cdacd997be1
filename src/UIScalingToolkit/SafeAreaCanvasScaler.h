#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Reflection/Reflect.h"
#include "UIScalingToolkit/SafeAreaBehaviour.h"

namespace Engine {
class CanvasScaler;
}

namespace Kestrow::UIScalingToolkit {

// Sets the canvas scaler on its object to scale with the screen size, with a
// reference resolution grown by the part of the screen outside the adjusted
// safe area, so that the safe part shows the layout of `_referenceResolution`.
// Without a canvas scaler on its object it logs an error and does nothing.
class SafeAreaCanvasScaler final : public SafeAreaBehaviour {
protected:
    void EnsureInitialized() override;
    void ApplySafeArea(const Engine::Rect& safeArea) override;

private:
    ENGINE_REFLECT(SafeAreaCanvasScaler)

    Engine::Vector2 _referenceResolution{1080, 1920};
    // 0 matches the width, 1 the height.
    float _matchWidthOrHeight = 1;
    Engine::Ref<Engine::CanvasScaler> _canvasScaler;
};

}  // namespace Kestrow::UIScalingToolkit
