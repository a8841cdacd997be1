#pragma once

#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::Levels {

// An authoring aid: the box an editor draws at the origin to show the
// screen's bounds. It does nothing while the game runs.
class ScreenBoundsGizmo : public Engine::ScriptedComponent {
private:
    ENGINE_REFLECT(ScreenBoundsGizmo)
    Engine::Vector3 _gizmoSize{1.0f, 1.0f, 1.0f};
    Engine::Color _color{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Core::Levels
