#pragma once

#include <functional>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Kestrow::Spawning {

// The data of an event that carries none.
struct EmptyEventArgs {
    static const EmptyEventArgs Empty;
};

// An object that is spawned (placed and activated) and despawned (deactivated)
// instead of being created and destroyed.
class IDespawnable {
public:
    // A handler of Despawned: the despawned object is the sender.
    using DespawnedHandler = std::function<void(IDespawnable& sender, const EmptyEventArgs& args)>;

    virtual ~IDespawnable() = default;

    virtual bool IsSpawned() const = 0;
    virtual void Spawn(const Engine::Vector3& position, const Engine::Quaternion& rotation) = 0;
    virtual void Despawn() = 0;
    // Despawned is raised after the object has been despawned, possibly more
    // than once for one despawn: handlers treat repeats as one. `key`
    // identifies the handler for unsubscribing.
    virtual void SubscribeDespawned(const void* key, DespawnedHandler handler) = 0;
    virtual void UnsubscribeDespawned(const void* key) = 0;
};

}  // namespace Kestrow::Spawning
