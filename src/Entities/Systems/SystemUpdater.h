#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Entities/IEntity.h"
#include "Entities/Systems/Execute/IExecuteSystem.h"
#include "Entities/Systems/Init/IInitSystem.h"

namespace Kestrow::Entities::Systems {

// Drives the systems of an entity: on creation it takes the entity on its own
// object and collects every system component of the object's hierarchy
// (inactive ones included, in hierarchy order); on start it runs the init
// systems, then each frame the frame systems, each physics step the physics
// step systems and after all per-frame updates the late frame systems. Without
// an entity it logs an error and disables itself.
class SystemUpdater final : public Engine::ScriptedComponent {
public:
    // The entity on the updater's object; null until creation or without one.
    IEntity* Entity() const { return _entity.get(); }

    std::vector<Engine::Ref<Init::IInitSystem>> InitSystems;
    std::vector<Engine::Ref<Execute::IFrameSystem>> FrameSystems;
    std::vector<Engine::Ref<Execute::IPhysicsStepSystem>> PhysicsStepSystems;
    std::vector<Engine::Ref<Execute::ILateFrameSystem>> LateFrameSystems;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    Engine::Ref<IEntity> _entity;
};

}  // namespace Kestrow::Entities::Systems
