/*
 * Resolves slash-separated paths by walking scene objects one name at a time, with the name after
 * each slash looked up among the children of the object reached so far. A name without a match
 * ends the walk with nullptr.
 */
#include "Engine/Content/ObjectPaths.h"

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Engine {

namespace {

// Siblings may share a name; the first in child order wins.
SceneObject* ChildNamed(const SceneObject& parent, std::string_view name) {
    for (const Transform* child : parent.transform().children()) {
        if (child->sceneObject().name() == name) return &child->sceneObject();
    }
    return nullptr;
}

// Cuts the first name off `path`: "Band/Pin0" yields "Band" and leaves "Pin0". Without a slash the
// whole text is the name and `path` becomes empty, which ends the loop in FindBelow.
std::string_view NextSegment(std::string_view& path) {
    const std::size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    return segment;
}

}  // namespace

SceneObject* ObjectPaths::FindBelow(SceneObject& start, std::string_view path) {
    if (path.empty() || path == ".") return &start;
    SceneObject* at = &start;
    while (at != nullptr && !path.empty()) at = ChildNamed(*at, NextSegment(path));
    return at;
}

SceneObject* ObjectPaths::Find(std::string_view path) const {
    // A template path needs exactly one root to start from.
    if (!scene_) return tree_.roots().size() == 1 ? FindBelow(*tree_.roots().front(), path) : nullptr;
    const std::string_view first = NextSegment(path);
    if (first.empty()) return nullptr;
    for (SceneObject* root : tree_.roots()) {
        if (root->name() == first) return path.empty() ? root : FindBelow(*root, path);
    }
    return nullptr;
}

}  // namespace Engine
