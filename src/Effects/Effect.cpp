/*
 * Registers the effect marker with reflection as a scripted component.
 */
#include "Effects/Effect.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::Effects::Effect, "Kestrow.Effects.Effect").Base<Engine::ScriptedComponent>();
