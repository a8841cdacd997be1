#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/TypeOf.h"

namespace Engine {

class SceneObject;
class Transform;

// A description of object trees, never live: prototype scene objects with
// their components and field values, built in code or read from content.
// Instantiate copies a template into live objects: every registered field is
// copied, and references that point inside the template point into the copy.
// An ordinary template has one root; a scene's template has one per
// top-level object.
class ObjectTemplate : public Asset {
public:
    ObjectTemplate();
    ~ObjectTemplate() override;

    SceneObject& CreateRoot(std::string name);
    SceneObject& CreateRoot(std::string name, const Type& transformType);
    const std::vector<SceneObject*>& roots() const { return roots_; }
    // The only root; throws std::logic_error when there is not exactly one.
    SceneObject& root() const;

    // For SceneObject: keeps an object created inside this template.
    SceneObject& Adopt(std::unique_ptr<SceneObject> object);

private:
    friend SceneObject& InstantiateInto(ObjectTemplate& destination, const SceneObject& source, SceneObject* parent);

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
};

// Builds live copies of templates and scene objects.
// Instantiate(templ, parent): at the template root's own local pose, under
// `parent`. Instantiate(templ, position, rotation, parent): at a world pose.
// The copy is activated (woken, enabled) before the call returns, also when
// called from inside an Awake.
SceneObject& Instantiate(const ObjectTemplate& source, Transform* parent = nullptr);
SceneObject& Instantiate(const ObjectTemplate& source, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& source, Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& source, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);
// Every root of a scene template, activated as one batch.
std::vector<SceneObject*> InstantiateAll(const ObjectTemplate& source);
// A prototype copy of `source` inside another template (for nested templates
// in content); not activated. Without a parent the copy is a new root.
SceneObject& InstantiateInto(ObjectTemplate& destination, const SceneObject& source, SceneObject* parent);

}  // namespace Engine
