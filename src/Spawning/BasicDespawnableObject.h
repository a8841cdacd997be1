#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Spawning/IDespawnable.h"

namespace Kestrow::Spawning {

// A despawnable scene object: spawned means its own active flag is on.
// Deactivating the object directly (not through a parent) despawns it too.
// One Despawn raises Despawned twice: deactivating disables this component,
// which despawns again.
class BasicDespawnableObject : public Engine::ScriptedComponent, public IDespawnable {
public:
    bool IsSpawned() const override;
    void SubscribeDespawned(const void* key, DespawnedHandler handler) override;
    void UnsubscribeDespawned(const void* key) override;
    // Sets the object's world pose, then activates it.
    void Spawn(const Engine::Vector3& position, const Engine::Quaternion& rotation) override;
    // Deactivates the object, then raises Despawned.
    void Despawn() override;

    void OnDisable() override;

protected:
    virtual void OnDespawned();

private:
    Engine::Event<IDespawnable&, const EmptyEventArgs&> Despawned;
};

}  // namespace Kestrow::Spawning
