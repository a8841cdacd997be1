#pragma once

namespace Engine {
class SceneObject;
}

namespace Kestrow::Validation {

// Marks the top of a subtree that RequireFromAnchor searches.
class IAnchor {
public:
    virtual ~IAnchor() = default;

    // The anchor's scene object.
    virtual Engine::SceneObject& sceneObject() const = 0;
};

}  // namespace Kestrow::Validation
