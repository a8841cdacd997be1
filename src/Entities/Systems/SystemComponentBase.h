#pragma once

#include "Engine/Core/ScriptedComponent.h"
#include "Entities/Systems/ISystem.h"

namespace Kestrow::Entities::Systems {

// A system that is a component: it runs while the component is enabled.
// Subclasses that override OnEnable or OnDisable call these first.
class SystemComponentBase : public Engine::ScriptedComponent, public virtual ISystem {
public:
    // Whether the component is enabled. Throws std::invalid_argument naming
    // "entity" when it is null.
    bool ShouldBeExecuted(IEntity* entity) override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    SystemComponentBase() = default;

    virtual void OnBecameEnabled() {}
    virtual void OnBecameDisabled() {}

private:
    bool _isEnabled = false;
};

}  // namespace Kestrow::Entities::Systems
