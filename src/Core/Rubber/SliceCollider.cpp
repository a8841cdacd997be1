/*
 * Registers the slice collider with reflection, exposing its link to the parent band by name.
 */
#include "Core/Rubber/SliceCollider.h"

#include "Core/Rubber/RubberBand.h"
#include "Engine/Reflection/TypeBuilder.h"

using Core::Rubber::SliceCollider;

ENGINE_REGISTER_TYPE(SliceCollider, "Core.Rubber.SliceCollider")
    .Base<Engine::ScriptedComponent>()
    .Field("_parentRubberBand", &SliceCollider::_parentRubberBand);
