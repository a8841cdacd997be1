/*
 * Sets up a scale tweener whose open value is given or read from the transform during
 * construction.
 */
#include "UI/Animations/Tweeners/Properties/ScaleScreenTweener.h"

#include "UI/ArgumentErrors.h"

namespace Kestrow::UI::Animations::Tweeners::Properties {

// With an open value the first check is skipped, so the one on _transform is what rejects a
// missing transform.
ScaleScreenTweener::ScaleScreenTweener(Engine::Transform* transform, std::optional<Engine::Vector3> openState,
                                       const Engine::Vector3& closedState)
    : Vector3ScreenTweener(openState ? *openState : RequirePresent(transform, "transform").localScale(),
                           closedState),
      _transform(&RequirePresent(transform, "transform")) {}

}  // namespace Kestrow::UI::Animations::Tweeners::Properties
