/*
 * Registers the execute interface and its three kinds. Each kind names IExecuteSystem, which in
 * turn names ISystem, so the registered chain follows the C++ inheritance and has to change along
 * with it.
 */
#include "Entities/Systems/Execute/IExecuteSystem.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Execute = Kestrow::Entities::Systems::Execute;

ENGINE_REGISTER_TYPE(Execute::IExecuteSystem, "Kestrow.Entities.Systems.Execute.IExecuteSystem")
    .Interface<Kestrow::Entities::Systems::ISystem>();
ENGINE_REGISTER_TYPE(Execute::IFrameSystem, "Kestrow.Entities.Systems.Execute.IFrameSystem")
    .Interface<Execute::IExecuteSystem>();
ENGINE_REGISTER_TYPE(Execute::IPhysicsStepSystem, "Kestrow.Entities.Systems.Execute.IPhysicsStepSystem")
    .Interface<Execute::IExecuteSystem>();
ENGINE_REGISTER_TYPE(Execute::ILateFrameSystem, "Kestrow.Entities.Systems.Execute.ILateFrameSystem")
    .Interface<Execute::IExecuteSystem>();
