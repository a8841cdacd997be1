/*
 * Answers a component's name and transform through its owning scene object and caches its
 * reflected type.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

// Falls back to the component's own stored name while owner_ is null; transform() has no such
// fallback, so it needs an owner.
const std::string& Component::name() const { return owner_ ? owner_->name() : EngineObject::name(); }

void Component::SetName(std::string name) {
    if (owner_) {
        owner_->SetName(std::move(name));
    } else {
        EngineObject::SetName(std::move(name));
    }
}

const Type& Component::componentType() const {
    if (type_ == nullptr) type_ = &GetType();
    return *type_;
}

}  // namespace Engine
