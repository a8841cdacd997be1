#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Spawning/ISpawner.h"
#include "Spawning/Pooling/Pool.h"

namespace Kestrow::Spawning::Pooling {

// Spawns the T of objects taken from the pool on its own object (found on
// creation). Each T used registers its PoolSpawner<T>.
template <class T>
class PoolSpawner : public Engine::ScriptedComponent, public virtual ISpawner<T> {
public:
    Engine::Ref<T> Spawn(const Engine::Vector3& position, const Engine::Quaternion& rotation) override {
        return _pool->GetObject(position, rotation).template Get<T>();
    }

    void Awake() override { _pool = GetComponent<Pool>(); }

private:
    Engine::Ref<Pool> _pool;
};

}  // namespace Kestrow::Spawning::Pooling
