#pragma once

#include "Entities/Systems/ISystem.h"

namespace Kestrow::Entities::Systems::Execute {

// A system that acts again and again; one of the three kinds below says when.
class IExecuteSystem : public virtual ISystem {
public:
    virtual void Execute(IEntity* entity, float deltaTime) = 0;
};

// Executed each frame, with the frame's delta time.
class IFrameSystem : public virtual IExecuteSystem {};

// Executed each physics step, with the fixed step.
class IPhysicsStepSystem : public virtual IExecuteSystem {};

// Executed each frame after all per-frame updates, with the frame's delta time.
class ILateFrameSystem : public virtual IExecuteSystem {};

}  // namespace Kestrow::Entities::Systems::Execute
