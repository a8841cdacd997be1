/*
 * Builds the tweener for the anchored position, first turning authored fractions into distances
 * when _multiplyValuesByRectSize is set. The sizes are applied once, so resizing the rectangle
 * later does not move the targets.
 */
#include "UI/Animations/ScreenAnchoredPositionAnimation.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/RectTransform.h"
#include "UI/Animations/Tweeners/Properties/AnchoredPositionScreenTweener.h"

namespace Kestrow::UI::Animations {

std::unique_ptr<Tweeners::ScreenTweener<Engine::Vector3>> ScreenAnchoredPositionAnimation::CreateTweener(
    std::optional<Engine::Vector3> openState, const Engine::Vector3& closedState) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&transform());
    Engine::Vector3 closed = closedState;
    if (_multiplyValuesByRectSize && rect != nullptr) {
        const Engine::Vector2 size = rect->rect().size();
        // In a rectangle of 800 by 600, an authored (0, -1, 5) becomes (0, -600, 0). Scaling drops
        // z, while unscaled values keep theirs.
        auto bySize = [&size](const Engine::Vector3& value) { return Engine::Vector3{value.x * size.x, value.y * size.y, 0}; };
        // An absent open value stays absent: the tweener then takes the present position, which is
        // not a fraction and needs no scaling.
        if (openState) openState = bySize(*openState);
        closed = bySize(closed);
    }
    return std::make_unique<Tweeners::Properties::AnchoredPositionScreenTweener>(rect, openState, closed);
}

}  // namespace Kestrow::UI::Animations

using Kestrow::UI::Animations::ScreenAnchoredPositionAnimation;

ENGINE_REGISTER_TYPE(ScreenAnchoredPositionAnimation, "Kestrow.UI.Animations.ScreenAnchoredPositionAnimation")
    .Base<Kestrow::UI::Animations::ScreenAnimation<Engine::Vector3, Engine::Vector3>>()
    .Field("_multiplyValuesByRectSize", &ScreenAnchoredPositionAnimation::_multiplyValuesByRectSize);
