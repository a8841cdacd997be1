/*
 * Builds copies of object trees by driving an ObjectCloner through its two phases: Copy for each
 * tree, then one Finish that re-points references and, for live copies, activates them. The
 * template overloads forward the template's single root to the scene object overloads. Whatever
 * hooks should already see must be set between the two phases.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/ObjectCloner.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Engine {

SceneObject& Instantiate(const SceneObject& source, Transform* parent) {
    ObjectCloner cloner(nullptr);
    SceneObject& copy = cloner.Copy(source, parent);
    cloner.Finish();
    return copy;
}

SceneObject& Instantiate(const SceneObject& source, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    ObjectCloner cloner(nullptr);
    SceneObject& copy = cloner.Copy(source, parent);
    // The pose is set before Finish, so Awake and OnEnable already see the object in its final
    // place.
    copy.transform().SetPositionAndRotation(position, rotation);
    cloner.Finish();
    return copy;
}

SceneObject& Instantiate(const ObjectTemplate& source, Transform* parent) {
    return Instantiate(source.root(), parent);
}

SceneObject& Instantiate(const ObjectTemplate& source, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    return Instantiate(source.root(), position, rotation, parent);
}

std::vector<SceneObject*> InstantiateAll(const ObjectTemplate& source) {
    ObjectCloner cloner(nullptr);
    std::vector<SceneObject*> roots;
    roots.reserve(source.roots().size());
    // One cloner serves all roots, so references from one root's tree into another's also lead to
    // the copies.
    for (const SceneObject* root : source.roots()) roots.push_back(&cloner.Copy(*root, nullptr));
    cloner.Finish();
    return roots;
}

SceneObject& InstantiateInto(ObjectTemplate& destination, const SceneObject& source, SceneObject* parent) {
    ObjectCloner cloner(&destination);
    SceneObject& copy = cloner.Copy(source, parent ? &parent->transform() : nullptr);
    cloner.Finish();
    // The cloner has already handed ownership to the template; this only lists the copy as
    // top-level.
    if (parent == nullptr) destination.roots_.push_back(&copy);
    return copy;
}

}  // namespace Engine
