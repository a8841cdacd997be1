#pragma once

#include "Entities/Systems/ISystem.h"

namespace Kestrow::Entities::Systems::Init {

// A system that acts once, when its entity starts.
class IInitSystem : public virtual ISystem {
public:
    virtual void Init(IEntity* entity) = 0;
};

}  // namespace Kestrow::Entities::Systems::Init
