/*
 * Sets up a rotation tweener whose open value is given or read from the transform during
 * construction.
 */
#include "UI/Animations/Tweeners/Properties/LocalRotationScreenTweener.h"

#include "UI/ArgumentErrors.h"

namespace Kestrow::UI::Animations::Tweeners::Properties {

// The transform is checked before localRotation() is read, and again for the member, because a
// given open value skips the first check.
LocalRotationScreenTweener::LocalRotationScreenTweener(Engine::Transform* transform,
                                                       std::optional<Engine::Quaternion> openState,
                                                       const Engine::Quaternion& closedState)
    : QuaternionScreenTweener(openState ? *openState : RequirePresent(transform, "transform").localRotation(),
                              closedState),
      _transform(&RequirePresent(transform, "transform")) {}

}  // namespace Kestrow::UI::Animations::Tweeners::Properties
