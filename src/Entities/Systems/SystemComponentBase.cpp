/*
 * Keeps an enabled flag that the engine's enable and disable hooks set and ShouldBeExecuted
 * reports. The entity is only checked for null; it does not influence the answer.
 */
#include "Entities/Systems/SystemComponentBase.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Entities/ArgumentErrors.h"

namespace Kestrow::Entities::Systems {

bool SystemComponentBase::ShouldBeExecuted(IEntity* entity) {
    if (entity == nullptr) ThrowArgumentNull("entity");
    return _isEnabled;
}

void SystemComponentBase::OnEnable() {
    // Set before the hook, so OnBecameEnabled already sees the system as executable.
    _isEnabled = true;
    OnBecameEnabled();
}

void SystemComponentBase::OnDisable() {
    _isEnabled = false;
    OnBecameDisabled();
}

}  // namespace Kestrow::Entities::Systems

ENGINE_REGISTER_TYPE(Kestrow::Entities::Systems::SystemComponentBase, "Kestrow.Entities.Systems.SystemComponentBase")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::Entities::Systems::ISystem>();
