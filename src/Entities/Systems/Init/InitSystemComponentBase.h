#pragma once

#include "Entities/Systems/Init/IInitSystem.h"
#include "Entities/Systems/SystemComponentBase.h"

namespace Kestrow::Entities::Systems::Init {

// An init system component; subclasses act in OnInit.
class InitSystemComponentBase : public SystemComponentBase, public virtual IInitSystem {
public:
    // Throws std::invalid_argument naming "entity" when it is null.
    void Init(IEntity* entity) override;

protected:
    virtual void OnInit(IEntity& entity) = 0;
};

}  // namespace Kestrow::Entities::Systems::Init
