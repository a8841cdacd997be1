#pragma once

#include "Engine/Core/ScriptedComponent.h"
#include "Validation/IAnchor.h"

namespace Kestrow::Validation {

// An anchor at its own scene object.
class Anchor : public Engine::ScriptedComponent, public IAnchor {
public:
    Engine::SceneObject& sceneObject() const override { return Engine::ScriptedComponent::sceneObject(); }
};

}  // namespace Kestrow::Validation
