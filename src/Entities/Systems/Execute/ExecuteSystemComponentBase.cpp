/*
 * Turns the entity pointer given to Execute into a reference for OnExecute, and registers the base
 * class with its three kinds. The kinds add no behaviour, only an interface that tells when the
 * system runs.
 */
#include "Entities/Systems/Execute/ExecuteSystemComponentBase.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Entities/ArgumentErrors.h"

namespace Kestrow::Entities::Systems::Execute {

void ExecuteSystemComponentBase::Execute(IEntity* entity, float deltaTime) {
    // Must come before the dereference: OnExecute takes a reference and cannot check for null
    // itself.
    if (entity == nullptr) ThrowArgumentNull("entity");
    OnExecute(*entity, deltaTime);
}

}  // namespace Kestrow::Entities::Systems::Execute

namespace Execute = Kestrow::Entities::Systems::Execute;

ENGINE_REGISTER_TYPE(Execute::ExecuteSystemComponentBase, "Kestrow.Entities.Systems.Execute.ExecuteSystemComponentBase")
    .Base<Kestrow::Entities::Systems::SystemComponentBase>()
    .Interface<Execute::IExecuteSystem>();
// This kind and the two below register the same base and differ only in the interface they add.
ENGINE_REGISTER_TYPE(Execute::FrameSystemComponentBase, "Kestrow.Entities.Systems.Execute.FrameSystemComponentBase")
    .Base<Execute::ExecuteSystemComponentBase>()
    .Interface<Execute::IFrameSystem>();
ENGINE_REGISTER_TYPE(Execute::PhysicsStepSystemComponentBase,
                     "Kestrow.Entities.Systems.Execute.PhysicsStepSystemComponentBase")
    .Base<Execute::ExecuteSystemComponentBase>()
    .Interface<Execute::IPhysicsStepSystem>();
ENGINE_REGISTER_TYPE(Execute::LateFrameSystemComponentBase,
                     "Kestrow.Entities.Systems.Execute.LateFrameSystemComponentBase")
    .Base<Execute::ExecuteSystemComponentBase>()
    .Interface<Execute::ILateFrameSystem>();
