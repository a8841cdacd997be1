/*
 * Update compares the clock with the time noted in OnEnable and despawns a spawned object whose
 * lifetime has run out.
 */
#include "Spawning/TimeDespawning.h"

#include "Engine/Core/Time.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::Spawning {

void TimeDespawning::Construct(IDespawnable* despawnable) { _despawnable = despawnable; }

void TimeDespawning::OnEnable() {
    // A Spawn call that does not enable this component leaves the running countdown as it is.
    _enableTime = Engine::Time::time();
    if (!_despawnable) Engine::Log::Error(Engine::TextForm(*this) + " has no despawnable to despawn.", this);
}

void TimeDespawning::Update() {
    if (!_despawnable) return;
    // Enabled at time 5 with the default lifetime of 60, the object is despawned by the first
    // update after 65, not at exactly 65.
    if (_despawnable->IsSpawned() && Engine::Time::time() > _enableTime + _lifetime) _despawnable->Despawn();
}

}  // namespace Kestrow::Spawning

using Kestrow::Spawning::TimeDespawning;

ENGINE_REGISTER_TYPE(TimeDespawning, "Kestrow.Spawning.TimeDespawning")
    .Base<Engine::ScriptedComponent>()
    .Field("_lifetime", &TimeDespawning::_lifetime)
    .Method("Construct", &TimeDespawning::Construct);
