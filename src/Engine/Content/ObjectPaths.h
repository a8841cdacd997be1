#pragma once

#include <string_view>

namespace Engine {

class ObjectTemplate;
class SceneObject;

// Finds the objects of one file's tree by their path of names ("Band/Pin0").
// In a template file a path starts below the root, and "" or "." is the
// root itself; in a scene file the first name is a top-level object's.
class ObjectPaths {
public:
    ObjectPaths(const ObjectTemplate& tree, bool scene) : tree_(tree), scene_(scene) {}

    // The object at the path, or nullptr.
    SceneObject* Find(std::string_view path) const;
    // Below `start`: "" or "." is `start` itself.
    static SceneObject* FindBelow(SceneObject& start, std::string_view path);

private:
    const ObjectTemplate& tree_;
    bool scene_;
};

}  // namespace Engine
