#pragma once

#include <utility>
#include <vector>

namespace Engine {

class Component;
class EngineObject;
class ObjectTemplate;
class SceneObject;
class Transform;

// Copies trees of scene objects: names, tags, layers, activity, components
// with every registered field, then re-points references that lead inside
// the copied trees to the copies. Live copies stay without lifecycle until
// Finish activates them.
class ObjectCloner {
public:
    // destination: the template to copy into, or nullptr for live objects.
    explicit ObjectCloner(ObjectTemplate* destination) : destination_(destination) {}

    // Copies `source` with its subtree under `parent` (nullptr: top level),
    // keeping the source's local pose.
    SceneObject& Copy(const SceneObject& source, Transform* parent);
    // Re-points references and, for live copies, activates every copied tree
    // as one batch in execution order.
    void Finish();

private:
    SceneObject& CopyNode(const SceneObject& source, SceneObject* parent);
    void RemapReferences();

    ObjectTemplate* destination_;
    // Each copied object by its original: appended while copying, sorted
    // once for the lookups of the remapping (cheaper than a hash map's node
    // per object).
    std::vector<std::pair<const EngineObject*, EngineObject*>> copies_;
    std::vector<std::pair<const Component*, Component*>> components_;
    std::vector<SceneObject*> roots_;
};

}  // namespace Engine
