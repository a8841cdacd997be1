#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Content/ObjectPaths.h"
#include "Engine/Content/ValueReader.h"

namespace Engine {

class Component;
class ContentDatabase;
class FileErrors;
class Object;
class ObjectTemplate;
class SceneObject;
class Transform;
class Type;
struct ProjectSettings;
struct TemplateReference;

// Builds the object tree of a template file (one root object) or a scene
// file ({"objects": [object, ...]}) into a fresh template.
//
// An object: {"name", "active", "tag", "layer" (name or 0..31),
//   "transform": {"position": [x,y,z], "rotation": [x,y,z] Euler degrees,
//                 "scale": [x,y,z]}        (local values; omitted: identity)
//   | "rect": {the same keys, and fields of Engine.RectTransform by name}
//                                          (makes the object a UI object),
//   "components": [{"type": "Full.Name", "enabled": bool, "fields": {...}}],
//   "children": [object, ...]}
// A template's root is named after its file unless it has a "name".
//
// A nested template instance: {"template": "templates/Pin.template.json",
//   "name", "active", "tag", "layer", "transform" | "rect", "components"
//   (added), "children" (added), "overrides": [override, ...]}.
// An override changes a copied object inside the instance:
//   {"path": "Band/Pin0" (below the instance root; "" is the root),
//    "active", "tag", "layer", "transform" | "rect",
//    "type": "Full.Name" (the object's first component of that type),
//    "enabled", "fields": {...} (values as in components)}.
//
// Objects and components are built first, and field values are read after,
// so {"ref": ...} may name objects that come later in the file.
class ObjectTreeReader {
public:
    ObjectTreeReader(ContentDatabase& database, FileErrors& errors, ObjectTemplate& tree, bool scene,
                     std::vector<TemplateReference>& templateReferences);

    void Read(const nlohmann::json& document);

private:
    // Field values and transforms wait until every object exists.
    struct PendingValues {
        const nlohmann::json* value;
        std::string pointer;
        Object* fieldsOf;        // set for component fields
        Transform* transform;    // set for "transform" / "rect"
        bool rect;
    };

    SceneObject* ReadObject(const nlohmann::json& node, const std::string& pointer, SceneObject* parent, int depth);
    SceneObject* MakePlainObject(const nlohmann::json& node, const std::string& pointer, SceneObject* parent);
    SceneObject* MakeInstance(const nlohmann::json& node, const std::string& pointer, SceneObject* parent);
    void ReadObjectProperties(const nlohmann::json& node, SceneObject& object, const std::string& pointer);
    void ReadComponents(const nlohmann::json& components, SceneObject& object, const std::string& pointer);
    void ReadOverrides(const nlohmann::json& overrides, SceneObject& instance, const std::string& pointer);
    void ReadOverride(const nlohmann::json& override, SceneObject& instance, const std::string& pointer);
    bool ReadEnabled(const nlohmann::json& value, Component& component, const std::string& pointer);
    const Type* FindComponentType(const nlohmann::json& name, const std::string& pointer);
    const Type* RectTransformType(const std::string& pointer);
    void ApplyTransform(const PendingValues& pending);

    ContentDatabase& database_;
    FileErrors& errors_;
    ObjectTemplate& tree_;
    bool scene_;
    ObjectPaths paths_;
    ValueReader values_;
    const ProjectSettings& project_;
    std::vector<PendingValues> pending_;
    // Components whose values the field checks see once all are read, with
    // the pointer of the fields that set them.
    std::vector<std::pair<Component*, std::string>> checked_;
};

}  // namespace Engine
