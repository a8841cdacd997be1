#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "Spawning/IDespawnable.h"
#include "Spawning/SpawnAnchor.h"

namespace Kestrow::Spawning {

// Despawns its despawnable when it has strayed too far from the anchor,
// measured in the horizontal (x-z) plane, but never within the minimum
// lifetime after this component was enabled.
class AnchorDistanceDespawning final : public Engine::ScriptedComponent {
public:
    void Construct(IDespawnable* despawnable, SpawnAnchor* spawnAnchor);

    // Logs an error when it was never given a despawnable and an anchor.
    void OnEnable() override;
    void Update() override;

private:
    ENGINE_REFLECT(AnchorDistanceDespawning)

    float _despawnDistance = 75;
    float _minLifetime = 10;
    Engine::Ref<IDespawnable> _despawnable;
    Engine::Ref<SpawnAnchor> _spawnAnchor;
    float _enableTime = 0;
};

}  // namespace Kestrow::Spawning
