/*
 * Update compares how far this component's own transform is from the anchor with a limit, and
 * calls Despawn on the despawnable once the limit is reached. Construct supplies both references;
 * until it has, Update returns at once.
 */
#include "Spawning/AnchorDistanceDespawning.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::Spawning {

namespace {
Engine::Vector2 Horizontal(const Engine::Vector3& point) { return {point.x, point.z}; }
}  // namespace

void AnchorDistanceDespawning::Construct(IDespawnable* despawnable, SpawnAnchor* spawnAnchor) {
    _despawnable = despawnable;
    _spawnAnchor = spawnAnchor;
}

void AnchorDistanceDespawning::OnEnable() {
    _enableTime = Engine::Time::time();
    if (!_despawnable || !_spawnAnchor) {
        Engine::Log::Error(Engine::TextForm(*this) + " has no despawnable or no anchor to measure from.", this);
    }
}

void AnchorDistanceDespawning::Update() {
    if (!_despawnable || !_spawnAnchor) return;
    // Enabled at time 5 with the default minimum of 10, nothing despawns before time 15. The
    // IsSpawned test stops a despawned object from being despawned again on every later update.
    if (Engine::Time::time() < _enableTime + _minLifetime || !_despawnable->IsSpawned()) return;
    const float distance =
        Engine::Vector2::Distance(Horizontal(transform().position()), Horizontal(_spawnAnchor->Position()));
    // The limit itself counts as too far: offsets of 45 in x and 60 in z give exactly the default
    // 75 and despawn, whatever the height difference.
    if (distance >= _despawnDistance) _despawnable->Despawn();
}

}  // namespace Kestrow::Spawning

using Kestrow::Spawning::AnchorDistanceDespawning;

ENGINE_REGISTER_TYPE(AnchorDistanceDespawning, "Kestrow.Spawning.AnchorDistanceDespawning")
    .Base<Engine::ScriptedComponent>()
    .Field("_despawnDistance", &AnchorDistanceDespawning::_despawnDistance)
    .Field("_minLifetime", &AnchorDistanceDespawning::_minLifetime)
    .Method("Construct", &AnchorDistanceDespawning::Construct);
