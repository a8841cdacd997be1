/*
 * Stores a template's prototype objects: one list owns them all, nested ones included, and a
 * second points at the top-level ones.
 */
#include "Engine/Core/ObjectTemplate.h"

#include <stdexcept>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Engine {

// Defined here, where SceneObject is complete, because destroying the owning pointers needs its
// full definition.
ObjectTemplate::ObjectTemplate() = default;
ObjectTemplate::~ObjectTemplate() = default;

SceneObject& ObjectTemplate::CreateRoot(std::string name) { return CreateRoot(std::move(name), TypeOf<Transform>()); }

SceneObject& ObjectTemplate::CreateRoot(std::string name, const Type& transformType) {
    SceneObject& root = Adopt(SceneObject::Make(std::move(name), this, transformType));
    roots_.push_back(&root);
    return root;
}

// An empty template throws just like one with several roots.
SceneObject& ObjectTemplate::root() const {
    if (roots_.size() != 1) {
        throw std::logic_error("template " + (path().empty() ? name() : path()) + " has " +
                               std::to_string(roots_.size()) + " roots, not one");
    }
    return *roots_.front();
}

SceneObject& ObjectTemplate::Adopt(std::unique_ptr<SceneObject> object) {
    // The list holds pointers, so references to earlier objects stay valid when it grows.
    objects_.push_back(std::move(object));
    return *objects_.back();
}

}  // namespace Engine
