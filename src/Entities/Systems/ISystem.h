#pragma once

namespace Kestrow::Entities {
class IEntity;
}

namespace Kestrow::Entities::Systems {

// Something that acts on an entity.
class ISystem {
public:
    virtual ~ISystem() = default;

    // Whether the system should act on the entity now.
    virtual bool ShouldBeExecuted(IEntity* entity) = 0;
};

}  // namespace Kestrow::Entities::Systems
