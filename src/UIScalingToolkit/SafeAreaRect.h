#pragma once

#include "Engine/Core/Ref.h"
#include "UIScalingToolkit/SafeAreaBehaviour.h"

namespace Engine {
class RectTransform;
}

namespace Kestrow::UIScalingToolkit {

// Fits its object's UI rectangle to the adjusted safe area: the rectangle
// covers exactly the safe part of its parent, which is expected to span the
// screen. Without a UI rectangle on its object it logs an error and does
// nothing.
class SafeAreaRect final : public SafeAreaBehaviour {
protected:
    void EnsureInitialized() override;
    void ApplySafeArea(const Engine::Rect& safeArea) override;

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

}  // namespace Kestrow::UIScalingToolkit
