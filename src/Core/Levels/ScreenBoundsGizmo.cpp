/*
 * Registers the box's size and colour under their field names, with no behaviour of its own.
 */
#include "Core/Levels/ScreenBoundsGizmo.h"

#include "Engine/Reflection/TypeBuilder.h"

using Core::Levels::ScreenBoundsGizmo;

ENGINE_REGISTER_TYPE(ScreenBoundsGizmo, "Core.Levels.ScreenBoundsGizmo")
    .Base<Engine::ScriptedComponent>()
    .Field("_gizmoSize", &ScreenBoundsGizmo::_gizmoSize)
    .Field("_color", &ScreenBoundsGizmo::_color);
