#pragma once

#include "Engine/Core/Asset.h"
#include "Entities/IEntity.h"

namespace Kestrow::Entities::Actions {

// A configuration asset that does something to an entity.
class EntityActionAssetBase : public Engine::ConfigurationAsset {
public:
    // Throws std::invalid_argument naming "entity" when it is null.
    virtual void Invoke(IEntity* entity);

protected:
    virtual void InvokeFor(IEntity& entity) = 0;
};

}  // namespace Kestrow::Entities::Actions
