/*
 * Reads the position from the anchor's transform on each call, so distance checks follow a moving
 * anchor.
 */
#include "Spawning/SpawnAnchor.h"

#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::Spawning {

Engine::Vector3 SpawnAnchor::Position() const { return transform().position(); }

}  // namespace Kestrow::Spawning

ENGINE_REGISTER_TYPE(Kestrow::Spawning::SpawnAnchor, "Kestrow.Spawning.SpawnAnchor").Base<Engine::ScriptedComponent>();
