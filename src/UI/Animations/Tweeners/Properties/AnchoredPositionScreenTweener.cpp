/*
 * Fits a two-dimensional anchored position to the three-dimensional vector tweener: reads add a z
 * of 0 and writes drop z.
 */
#include "UI/Animations/Tweeners/Properties/AnchoredPositionScreenTweener.h"

#include "UI/ArgumentErrors.h"

namespace Kestrow::UI::Animations::Tweeners::Properties {

namespace {
Engine::Vector3 AnchoredPositionOf(const Engine::RectTransform& transform) {
    const Engine::Vector2& position = transform.anchoredPosition();
    return {position.x, position.y, 0};
}
}  // namespace

// The base is initialized before _transform, so the fallback read needs its own presence check;
// the check on the member catches a missing transform when an open value was given.
AnchoredPositionScreenTweener::AnchoredPositionScreenTweener(Engine::RectTransform* transform,
                                                             std::optional<Engine::Vector3> openState,
                                                             const Engine::Vector3& closedState)
    : Vector3ScreenTweener(openState ? *openState : AnchoredPositionOf(RequirePresent(transform, "transform")),
                           closedState),
      _transform(&RequirePresent(transform, "transform")) {}

Engine::Vector3 AnchoredPositionScreenTweener::CurrentState() const { return AnchoredPositionOf(*_transform); }

// An interpolated (10, 20, 5) is written as (10, 20); the 5 has no effect.
void AnchoredPositionScreenTweener::SetCurrentState(const Engine::Vector3& state) {
    _transform->SetAnchoredPosition({state.x, state.y});
}

}  // namespace Kestrow::UI::Animations::Tweeners::Properties
