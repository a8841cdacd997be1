/*
 * Builds the tweener that scales the component's own transform; the vectors need no conversion,
 * since the authored and the animated type are the same.
 */
#include "UI/Animations/ScreenScaleAnimation.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "UI/Animations/Tweeners/Properties/ScaleScreenTweener.h"

namespace Kestrow::UI::Animations {

std::unique_ptr<Tweeners::ScreenTweener<Engine::Vector3>> ScreenScaleAnimation::CreateTweener(
    std::optional<Engine::Vector3> openState, const Engine::Vector3& closedState) {
    // An empty openState is passed on as it is, and the tweener then reads the present local
    // scale.
    return std::make_unique<Tweeners::Properties::ScaleScreenTweener>(&transform(), openState, closedState);
}

}  // namespace Kestrow::UI::Animations

ENGINE_REGISTER_TYPE(Kestrow::UI::Animations::ScreenScaleAnimation, "Kestrow.UI.Animations.ScreenScaleAnimation")
    .Base<Kestrow::UI::Animations::ScreenAnimation<Engine::Vector3, Engine::Vector3>>();
