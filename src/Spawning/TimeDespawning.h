#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "Spawning/IDespawnable.h"

namespace Kestrow::Spawning {

// Despawns its despawnable once it has been spawned for longer than the
// lifetime; the lifetime starts anew each time this component is enabled.
class TimeDespawning final : public Engine::ScriptedComponent {
public:
    void Construct(IDespawnable* despawnable);

    // Logs an error when it was never given a despawnable.
    void OnEnable() override;
    void Update() override;

private:
    ENGINE_REFLECT(TimeDespawning)

    float _lifetime = 60;
    Engine::Ref<IDespawnable> _despawnable;
    float _enableTime = 0;
};

}  // namespace Kestrow::Spawning
