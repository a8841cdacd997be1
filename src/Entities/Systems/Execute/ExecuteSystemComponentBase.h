#pragma once

#include "Entities/Systems/Execute/IExecuteSystem.h"
#include "Entities/Systems/SystemComponentBase.h"

namespace Kestrow::Entities::Systems::Execute {

// An execute system component; subclasses act in OnExecute and derive from
// one of the three kinds below.
class ExecuteSystemComponentBase : public SystemComponentBase, public virtual IExecuteSystem {
public:
    // Throws std::invalid_argument naming "entity" when it is null.
    void Execute(IEntity* entity, float deltaTime) override;

protected:
    virtual void OnExecute(IEntity& entity, float deltaTime) = 0;
};

class FrameSystemComponentBase : public ExecuteSystemComponentBase, public virtual IFrameSystem {};

class PhysicsStepSystemComponentBase : public ExecuteSystemComponentBase, public virtual IPhysicsStepSystem {};

class LateFrameSystemComponentBase : public ExecuteSystemComponentBase, public virtual ILateFrameSystem {};

}  // namespace Kestrow::Entities::Systems::Execute
