/*
 * Turns a parsed document into scene objects in two passes. The first walks the object nodes and
 * puts objects, copied template instances and components into the tree, while transform and field
 * values are only queued, as pointers into the document and the tree. The second works through
 * that queue once the whole tree stands, so a value can refer to an object found by path. Field
 * checks come last and run only when no error was recorded. Mistakes are reported under their JSON
 * pointer and reading goes on where it can, so one run can list several.
 */
#include "Engine/Content/ObjectTreeReader.h"

#include <algorithm>

#include "Engine/Content/ContentDatabase.h"
#include "Engine/Content/ContentPath.h"
#include "Engine/Content/FieldChecks.h"
#include "Engine/Content/FileErrors.h"
#include "Engine/Content/JsonSupport.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/ProjectSettings.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/FieldTypeOf.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

using nlohmann::json;

namespace {

// Deeper trees are refused rather than risking the stack on hostile files.
constexpr int kMaximumDepth = 64;
// Looked up by name at run time, so this reader needs no header for the type and can report its
// absence as an error in the file.
constexpr const char* kRectTransformName = "Engine.RectTransform";

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// The reader keeps references to all it is given, so the database, error list, tree and reference
// list must outlive it. The scope passed to values_ points at this reader's own paths_, which is
// declared before values_ and therefore built first.
ObjectTreeReader::ObjectTreeReader(ContentDatabase& database, FileErrors& errors, ObjectTemplate& tree, bool scene,
                                   std::vector<TemplateReference>& templateReferences)
    : database_(database),
      errors_(errors),
      tree_(tree),
      scene_(scene),
      paths_(tree, scene),
      values_(errors, ReferenceScope{&database, &paths_, &templateReferences}),
      project_(database.runtime().project()) {}

// Meant for one call per reader: pending_ and checked_ are not emptied, so a second call would go
// through the first document's entries again. The document must stay alive and unchanged until
// this returns, because the queue points at its nodes.
void ObjectTreeReader::Read(const json& document) {
    if (!scene_) {
        ReadObject(document, "", nullptr, 0);
    } else if (ExpectObject(document, "", errors_)) {
        CheckKeys(document, {"objects"}, "", errors_);
        const json* objects = Member(document, "objects");
        if (objects == nullptr) {
            errors_.Add("", "a scene file needs \"objects\": [object, ...]");
        } else if (!objects->is_array()) {
            errors_.Add("/objects", "expected an array of objects, not " + DescribeJson(*objects));
        } else {
            for (std::size_t i = 0; i < objects->size(); ++i) {
                ReadObject((*objects)[i], PointerTo("/objects", i), nullptr, 0);
            }
        }
    }
    // Entries are applied in the order they were queued, and the later one wins. An instance's own
    // "transform" is queued before its overrides, so an override with the path "" that sets the
    // same position has the last word.
    for (const PendingValues& pending : pending_) {
        if (pending.fieldsOf != nullptr) {
            values_.ReadFields(*pending.value, *pending.fieldsOf, pending.pointer);
        } else {
            ApplyTransform(pending);
        }
    }
    // A value that was rejected leaves its field as it was, so checks on a file with errors could
    // complain about values the file never gave.
    if (!errors_.empty()) return;
    for (const auto& [component, fieldsPointer] : checked_) RunFieldChecks(*component, fieldsPointer, errors_);
}

// Returns nullptr when the node is not an object, lies too deep or is an instance that could not
// be made; its children are then not read either. The top object has depth 0, so depth 64 is still
// accepted and 65 is refused. Only nesting within this document counts: objects copied from a
// nested template add nothing to the depth.
SceneObject* ObjectTreeReader::ReadObject(const json& node, const std::string& pointer, SceneObject* parent,
                                          int depth) {
    if (!ExpectObject(node, pointer, errors_)) return nullptr;
    if (depth > kMaximumDepth) {
        errors_.Add(pointer, "objects nest deeper than " + std::to_string(kMaximumDepth) + " levels");
        return nullptr;
    }
    // The "template" key alone decides which kind of object this is, whatever its value;
    // MakeInstance checks that the value is a string.
    const bool instance = Member(node, "template") != nullptr;
    if (instance) {
        CheckKeys(node,
                  {"template", "name", "active", "tag", "layer", "transform", "rect", "components", "children",
                   "overrides"},
                  pointer, errors_);
    } else {
        CheckKeys(node, {"name", "active", "tag", "layer", "transform", "rect", "components", "children"}, pointer,
                  errors_);
    }
    SceneObject* object = instance ? MakeInstance(node, pointer, parent) : MakePlainObject(node, pointer, parent);
    if (object == nullptr) return nullptr;
    ReadObjectProperties(node, *object, pointer);
    if (const json* components = Member(node, "components")) {
        ReadComponents(*components, *object, PointerTo(pointer, "components"));
    }
    if (const json* children = Member(node, "children")) {
        const std::string at = PointerTo(pointer, "children");
        if (!children->is_array()) {
            errors_.Add(at, "expected an array of objects, not " + DescribeJson(*children));
        } else {
            for (std::size_t i = 0; i < children->size(); ++i) {
                ReadObject((*children)[i], PointerTo(at, i), object, depth + 1);
            }
        }
    }
    // Overrides come last because ReadOverride looks up its target at once. By now the components
    // and children added by this node exist too, so a path can reach them as well as the copied
    // objects.
    if (const json* overrides = Member(node, "overrides")) {
        ReadOverrides(*overrides, *object, PointerTo(pointer, "overrides"));
    }
    return object;
}

// The transform type must be known before the object is made, as it is an argument of CreateChild
// and CreateRoot. That is why "rect" is looked at here although its values are read much later. A
// missing or unusable name is reported, but the object is still made, as "Object", so that
// mistakes further inside it are found in the same run. Only a template's root may leave the name
// out without an error.
SceneObject* ObjectTreeReader::MakePlainObject(const json& node, const std::string& pointer, SceneObject* parent) {
    std::string name = "Object";
    if (const json* given = Member(node, "name")) {
        if (given->is_string()) {
            name = given->get<std::string>();
        } else {
            errors_.Add(PointerTo(pointer, "name"), "expected a string, not " + DescribeJson(*given));
        }
    } else if (parent == nullptr && !scene_) {
        name = tree_.name();
    } else {
        errors_.Add(pointer, "an object needs a \"name\"");
    }
    const Type* transformType = &TypeOf<Transform>();
    if (Member(node, "rect") != nullptr) {
        if (const Type* rect = RectTransformType(PointerTo(pointer, "rect"))) transformType = rect;
    }
    if (parent != nullptr) return &parent->CreateChild(std::move(name), *transformType);
    return &tree_.CreateRoot(std::move(name), *transformType);
}

// Copies the root of another template into this tree, below `parent` or as a root. Later changes
// from the node go to the copy. Unlike a plain object, an instance may omit "name" anywhere: below
// the root or in a scene it is then not renamed, while the root of a template takes the name of
// the tree being built.
SceneObject* ObjectTreeReader::MakeInstance(const json& node, const std::string& pointer, SceneObject* parent) {
    // Never a null pointer here, since ReadObject calls this method only after finding the member.
    const json& path = *Member(node, "template");
    const std::string at = PointerTo(pointer, "template");
    if (!path.is_string()) {
        errors_.Add(at, "expected a template path, not " + DescribeJson(path));
        return nullptr;
    }
    Asset* loaded = database_.LoadDependency(path.get<std::string>(), ContentKind::Template, errors_, at);
    if (loaded == nullptr) return nullptr;
    // The cast rests on the request above for ContentKind::Template.
    SceneObject& copy = InstantiateInto(tree_, static_cast<ObjectTemplate&>(*loaded).root(), parent);
    if (const json* name = Member(node, "name")) {
        if (name->is_string()) {
            copy.SetName(name->get<std::string>());
        } else {
            errors_.Add(PointerTo(pointer, "name"), "expected a string, not " + DescribeJson(*name));
        }
    } else if (parent == nullptr && !scene_) {
        copy.SetName(tree_.name());
    }
    return &copy;
}

// Serves both object nodes and overrides, so a key that is absent must leave the object untouched;
// for a copied object that keeps what the copy has. "active", "tag" and "layer" take effect at
// once, whereas "transform" and "rect" are only checked and queued.
void ObjectTreeReader::ReadObjectProperties(const json& node, SceneObject& object, const std::string& pointer) {
    if (const json* active = Member(node, "active")) {
        if (active->is_boolean()) {
            object.SetActive(active->get<bool>());
        } else {
            errors_.Add(PointerTo(pointer, "active"), "expected true or false, not " + DescribeJson(*active));
        }
    }
    if (const json* tag = Member(node, "tag")) {
        const std::string at = PointerTo(pointer, "tag");
        if (!tag->is_string()) {
            errors_.Add(at, "expected a tag name, not " + DescribeJson(*tag));
        } else if (std::find(project_.tags.begin(), project_.tags.end(), tag->get<std::string>()) ==
                   project_.tags.end()) {
            errors_.Add(at, "unknown tag " + Quoted(tag->get<std::string>()) + " (tags are listed in project.json)");
        } else {
            object.SetTag(tag->get<std::string>());
        }
    }
    if (const json* layer = Member(node, "layer")) {
        const std::string at = PointerTo(pointer, "layer");
        if (layer->is_string()) {
            const std::string& name = layer->get_ref<const std::string&>();
            auto found = std::find(project_.layers.begin(), project_.layers.end(), name);
            // Layers without a name are empty strings in the project's table, so an empty name
            // would otherwise match the first unnamed one.
            if (name.empty() || found == project_.layers.end()) {
                errors_.Add(at, "unknown layer " + Quoted(name) + " (layers are listed in project.json)");
            } else {
                // The position in the table is the layer number: a name in the fourth entry gives
                // layer 3.
                object.SetLayer(static_cast<int>(found - project_.layers.begin()));
            }
        } else if (layer->is_number_integer()) {
            // The range is tested in the 64-bit type the number is stored in, before it is
            // narrowed to int. A value such as 4294967296 would turn into 0 in a 32-bit int and
            // pass as a valid layer; here it is compared in full and refused.
            const bool inRange = layer->is_number_unsigned() ? layer->get<unsigned long long>() <= 31
                                                              : layer->get<long long>() >= 0 && layer->get<long long>() <= 31;
            if (!inRange) {
                errors_.Add(at, "layer " + layer->dump() + " is outside 0 to 31");
            } else {
                object.SetLayer(layer->get<int>());
            }
        } else {
            errors_.Add(at, "expected a layer name or a layer number from 0 to 31, not " + DescribeJson(*layer));
        }
    }
    const json* transform = Member(node, "transform");
    const json* rect = Member(node, "rect");
    // Both keys write to the same transform, so neither is queued when both are present.
    if (transform != nullptr && rect != nullptr) {
        errors_.Add(pointer, "an object has either a \"transform\" or a \"rect\", not both");
        return;
    }
    if (transform != nullptr) {
        // The null `fieldsOf` is what makes Read send this entry to ApplyTransform instead of
        // reading component fields.
        pending_.push_back({transform, PointerTo(pointer, "transform"), nullptr, &object.transform(), false});
    }
    if (rect != nullptr) {
        const std::string at = PointerTo(pointer, "rect");
        const Type* rectType = RectTransformType(at);
        if (rectType == nullptr) return;
        // A plain object with "rect" had its transform type chosen in MakePlainObject. An instance
        // or an override target comes with the transform it was copied with, and that type is not
        // exchanged here, so "rect" is refused on an ordinary one.
        if (!object.transform().GetType().IsAssignableTo(*rectType)) {
            errors_.Add(at, Quoted(object.name()) + " is not a UI object (its transform is a " +
                                object.transform().GetType().FullName() + "); use \"transform\"");
            return;
        }
        // The last flag lets ApplyTransform accept field names besides position, rotation and
        // scale.
        pending_.push_back({rect, at, nullptr, &object.transform(), true});
    }
}

// Being registered is not enough: the type must derive from Transform and be creatable, because
// MakePlainObject passes it on as the type of a new transform. Each of these failures gives the
// same message and nullptr.
const Type* ObjectTreeReader::RectTransformType(const std::string& pointer) {
    const Type* type = Type::TryFind(kRectTransformName);
    if (type == nullptr || !type->IsAssignableTo(TypeOf<Transform>()) || !type->CanCreateInstance()) {
        errors_.Add(pointer, std::string("UI objects need the type ") + kRectTransformName +
                                 ", which is not registered in this program");
        return nullptr;
    }
    return type;
}

// The tests form a chain, so a name yields at most one message, from the first test it fails.
// Transforms are refused because an object receives its transform when it is created, not as an
// entry in "components".
const Type* ObjectTreeReader::FindComponentType(const json& name, const std::string& pointer) {
    if (!name.is_string()) {
        errors_.Add(pointer, "expected a component type name, not " + DescribeJson(name));
        return nullptr;
    }
    const std::string& fullName = name.get_ref<const std::string&>();
    const Type* type = Type::TryFind(fullName);
    std::string problem;
    if (type == nullptr) {
        problem = "unknown type " + Quoted(fullName);
    } else if (!type->IsComponent()) {
        problem = fullName + " is not a component type";
    } else if (type->IsAssignableTo(TypeOf<Transform>())) {
        problem = fullName + " is a transform; set it with \"transform\" or \"rect\"";
    } else if (!type->CanCreateInstance()) {
        problem = fullName + " cannot be created (abstract, or without a default constructor)";
    }
    if (problem.empty()) return type;
    errors_.Add(pointer, problem);
    return nullptr;
}

// Components are created in array order. A bad entry is reported and skipped, and the entries
// after it are still read.
void ObjectTreeReader::ReadComponents(const json& components, SceneObject& object, const std::string& pointer) {
    if (!components.is_array()) {
        errors_.Add(pointer, "expected an array of components, not " + DescribeJson(components));
        return;
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        const json& entry = components[i];
        const std::string at = PointerTo(pointer, i);
        if (!ExpectObject(entry, at, errors_)) continue;
        CheckKeys(entry, {"type", "enabled", "fields"}, at, errors_);
        const json* typeName = Member(entry, "type");
        if (typeName == nullptr) {
            errors_.Add(at, "a component needs a \"type\"");
            continue;
        }
        const Type* type = FindComponentType(*typeName, PointerTo(at, "type"));
        if (type == nullptr) continue;
        Component* component = nullptr;
        try {
            // AddComponent can refuse a type by throwing std::invalid_argument. Its text becomes
            // an error at "type", and the entry is left before anything is queued for a component
            // that does not exist.
            component = &object.AddComponent(*type);
        } catch (const std::invalid_argument& error) {
            errors_.Add(PointerTo(at, "type"), error.what());
            continue;
        }
        if (const json* enabled = Member(entry, "enabled")) ReadEnabled(*enabled, *component, PointerTo(at, "enabled"));
        // Registered even when the entry has no "fields", so a component left at its defaults is
        // checked as well.
        checked_.emplace_back(component, PointerTo(at, "fields"));
        if (const json* fields = Member(entry, "fields")) {
            pending_.push_back({fields, PointerTo(at, "fields"), component, nullptr, false});
        }
    }
}

// Only components derived from Behaviour have the switch, so on others even "enabled": true is an
// error. Both callers ignore the result, since a failure is already recorded in errors_.
bool ObjectTreeReader::ReadEnabled(const json& value, Component& component, const std::string& pointer) {
    if (!value.is_boolean()) {
        errors_.Add(pointer, "expected true or false, not " + DescribeJson(value));
        return false;
    }
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (behaviour == nullptr) {
        errors_.Add(pointer, component.GetType().FullName() + " cannot be switched off");
        return false;
    }
    behaviour->SetEnabled(value.get<bool>());
    return true;
}

void ObjectTreeReader::ReadOverrides(const json& overrides, SceneObject& instance, const std::string& pointer) {
    if (!overrides.is_array()) {
        errors_.Add(pointer, "expected an array of overrides, not " + DescribeJson(overrides));
        return;
    }
    // Applied in array order, so when two overrides set the same property of one object, the later
    // one wins.
    for (std::size_t i = 0; i < overrides.size(); ++i) ReadOverride(overrides[i], instance, PointerTo(pointer, i));
}

// One override can change an object and one of its components together. The object's properties
// are handled first and stay in effect even if the component part then fails. Components are
// looked up on the target, never added, so naming a type the object does not carry is an error.
void ObjectTreeReader::ReadOverride(const json& override, SceneObject& instance, const std::string& pointer) {
    if (!ExpectObject(override, pointer, errors_)) return;
    CheckKeys(override, {"path", "active", "tag", "layer", "transform", "rect", "type", "enabled", "fields"}, pointer,
              errors_);
    const json* path = Member(override, "path");
    if (path == nullptr) {
        errors_.Add(pointer, "an override needs the \"path\" of an object inside the instance (\"\" for its root)");
        return;
    }
    if (!path->is_string()) {
        errors_.Add(PointerTo(pointer, "path"), "expected a path string, not " + DescribeJson(*path));
        return;
    }
    SceneObject* target = ObjectPaths::FindBelow(instance, path->get_ref<const std::string&>());
    if (target == nullptr) {
        errors_.Add(PointerTo(pointer, "path"), "no object at " + Quoted(path->get<std::string>()) + " in the instance");
        return;
    }
    ReadObjectProperties(override, *target, pointer);
    const json* typeName = Member(override, "type");
    const json* enabled = Member(override, "enabled");
    const json* fields = Member(override, "fields");
    // Without a "type" the override concerns the object alone, which is valid as long as no
    // component key is present.
    if (typeName == nullptr) {
        if (enabled != nullptr || fields != nullptr) {
            errors_.Add(pointer, "\"enabled\" and \"fields\" need the \"type\" of the component they change");
        }
        return;
    }
    const std::string typeAt = PointerTo(pointer, "type");
    if (!typeName->is_string()) {
        errors_.Add(typeAt, "expected a component type name, not " + DescribeJson(*typeName));
        return;
    }
    const Type* type = Type::TryFind(typeName->get<std::string>());
    if (type == nullptr) {
        errors_.Add(typeAt, "unknown type " + Quoted(typeName->get<std::string>()));
        return;
    }
    Component* component = target->GetComponent(*type);
    if (component == nullptr) {
        errors_.Add(typeAt, Quoted(path->get<std::string>()) + " carries no " + type->FullName());
        return;
    }
    if (enabled != nullptr) ReadEnabled(*enabled, *component, PointerTo(pointer, "enabled"));
    // A copied component gets into checked_ only here, when this file changes its fields; an
    // override with just "enabled" does not add it. A component named by two such overrides is
    // checked twice, once under each pointer.
    if (fields != nullptr) checked_.emplace_back(component, PointerTo(pointer, "fields"));
    if (fields != nullptr) pending_.push_back({fields, PointerTo(pointer, "fields"), component, nullptr, false});
}

// Changes only the keys that are present, so an instance moved by "position" alone keeps its
// copied rotation and scale. Each key is handled by itself, and a bad one does not stop the
// others.
void ObjectTreeReader::ApplyTransform(const PendingValues& pending) {
    if (!ExpectObject(*pending.value, pending.pointer, errors_)) return;
    Transform& transform = *pending.transform;
    for (auto member = pending.value->begin(); member != pending.value->end(); ++member) {
        const std::string& key = member.key();
        const std::string at = PointerTo(pending.pointer, key);
        if (key == "position" || key == "scale") {
            Vector3 value;
            // Read into a local first, so a value that fails to read never reaches the transform.
            if (!values_.Read(*member, FieldTypeOf<Vector3>(), &value, at)) continue;
            if (key == "position") {
                transform.SetLocalPosition(value);
            } else {
                transform.SetLocalScale(value);
            }
        } else if (key == "rotation") {
            Quaternion value;
            if (values_.Read(*member, FieldTypeOf<Quaternion>(), &value, at)) transform.SetLocalRotation(value);
        } else if (!pending.rect) {
            errors_.Add(at, "unknown key " + Quoted(key) + " (expected position, rotation, scale)");
        } else if (const FieldInfo* field = transform.GetType().FindField(key)) {
            // Written straight into the field's memory, without a setter. The lookup uses the
            // transform's actual type, so a type derived from Engine.RectTransform is searched by
            // its own fields.
            values_.Read(*member, field->GetFieldType(), field->AddressIn(transform), at);
        } else {
            errors_.Add(at, "unknown field " + Quoted(key) + " of " + transform.GetType().FullName());
        }
    }
}

}  // namespace Engine
