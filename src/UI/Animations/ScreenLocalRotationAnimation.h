#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "UI/Animations/ScreenAnimation.h"

namespace Kestrow::UI::Animations {

// Turns its own object; the values are authored as Euler angles in degrees.
class ScreenLocalRotationAnimation final : public ScreenAnimation<Engine::Vector3, Engine::Quaternion> {
protected:
    std::unique_ptr<Tweeners::ScreenTweener<Engine::Quaternion>> CreateTweener(
        std::optional<Engine::Vector3> openState, const Engine::Vector3& closedState) override;
};

}  // namespace Kestrow::UI::Animations
