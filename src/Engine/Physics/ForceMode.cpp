/*
 * Registers the force modes with reflection, pairing each enumerator with its text name.
 */
#include "Engine/Physics/ForceMode.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Engine::ForceMode, "Engine.ForceMode")
    .Value("Force", Engine::ForceMode::Force)
    .Value("Acceleration", Engine::ForceMode::Acceleration)
    .Value("Impulse", Engine::ForceMode::Impulse)
    .Value("VelocityChange", Engine::ForceMode::VelocityChange);
