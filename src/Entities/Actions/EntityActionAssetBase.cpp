/*
 * Turns the public call with a pointer into InvokeFor with a reference, so derived actions that
 * implement only InvokeFor need no null check.
 */
#include "Entities/Actions/EntityActionAssetBase.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Entities/ArgumentErrors.h"

namespace Kestrow::Entities::Actions {

void EntityActionAssetBase::Invoke(IEntity* entity) {
    if (entity == nullptr) ThrowArgumentNull("entity");
    InvokeFor(*entity);
}

}  // namespace Kestrow::Entities::Actions

ENGINE_REGISTER_TYPE(Kestrow::Entities::Actions::EntityActionAssetBase, "Kestrow.Entities.Actions.EntityActionAssetBase")
    .Base<Engine::ConfigurationAsset>();
