/*
 * Stores a component's own on/off switch and, when its scene object is live and active in the
 * hierarchy, hands the change to the runtime; on a prototype or inactive object only the flag
 * changes.
 */
#include "Engine/Core/Behaviour.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SceneObject& owner = sceneObject();
    if (owner.IsPrototype() || !owner.activeInHierarchy()) return;
    if (enabled) {
        Current().ActivateOne(*this);
    } else {
        Current().Deactivate(*this);
    }
}

}  // namespace Engine
