/*
 * Builds the tweener that turns the component's own transform, converting the authored Euler
 * vectors to quaternions first, so the movement blends two rotations and not separate angles.
 */
#include "UI/Animations/ScreenLocalRotationAnimation.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "UI/Animations/Tweeners/Properties/LocalRotationScreenTweener.h"

namespace Kestrow::UI::Animations {

std::unique_ptr<Tweeners::ScreenTweener<Engine::Quaternion>> ScreenLocalRotationAnimation::CreateTweener(
    std::optional<Engine::Vector3> openState, const Engine::Vector3& closedState) {
    // Stays empty when no open state is given, which makes the tweener take the transform's
    // present local rotation as its open value.
    std::optional<Engine::Quaternion> openRotation;
    if (openState) openRotation = Engine::Quaternion::Euler(*openState);
    return std::make_unique<Tweeners::Properties::LocalRotationScreenTweener>(&transform(), openRotation,
                                                                              Engine::Quaternion::Euler(closedState));
}

}  // namespace Kestrow::UI::Animations

ENGINE_REGISTER_TYPE(Kestrow::UI::Animations::ScreenLocalRotationAnimation,
                     "Kestrow.UI.Animations.ScreenLocalRotationAnimation")
    .Base<Kestrow::UI::Animations::ScreenAnimation<Engine::Vector3, Engine::Quaternion>>();
