#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

class Asset;
class ContentDatabase;
class EngineObject;
class FileErrors;
class Object;
class ObjectPaths;
class SceneObject;
class Type;
struct FieldType;
struct TemplateReference;

// What the references in one file's values may name.
struct ReferenceScope {
    ContentDatabase* database = nullptr;   // null: no asset or template references
    const ObjectPaths* objects = nullptr;  // null: the file has no object tree
    std::vector<TemplateReference>* templateReferences = nullptr;
};

// Reads JSON values into registered fields, reporting every bad value.
//   bool true/false; int an integer; float a number; string a string;
//   enum the value's name; Vector2/3/4 [x, y(, z(, w))]; Rect [x, y, w, h];
//   Quaternion [x, y, z] Euler degrees or [x, y, z, w] of unit length;
//   Color [r, g, b(, a)] in 0..1 or "#RRGGBB(AA)"; Color32 [r, g, b(, a)] in
//   0..255 or "#RRGGBB(AA)"; struct {"field": value, ...} (fields not named
//   keep their values); list [element, ...] (replaces the list);
//   Ref null, {"ref": "Path/In/File"} (the object, or its first component of
//   the field's type), {"ref": "Path/In/File", "type": "Full.Name"} (its first
//   component of that type, for fields that could hold the object itself),
//   {"asset": "x.asset.json"}, {"template": "x.template.json"};
//   TemplateRef null or {"template": "x.template.json"} (loaded on first use,
//   its root must carry the field's type);
//   UI::Event [{"target": {"ref": ...} | {"asset": ...}, "method": "Name",
//   "type": "Full.Name" (optional: which component of the target)}]
//   (replaces the bound calls).
class ValueReader {
public:
    ValueReader(FileErrors& errors, ReferenceScope scope) : errors_(errors), scope_(scope) {}

    // Sets each field named in `fields` (a JSON object) on the object.
    void ReadFields(const nlohmann::json& fields, Object& object, const std::string& pointer);
    // One value into a slot of the described type; false when it was refused.
    bool Read(const nlohmann::json& value, const FieldType& type, void* slot, const std::string& pointer);

private:
    bool Fail(const std::string& pointer, std::string message);
    bool ReadFloat(const nlohmann::json& value, float& out, const std::string& pointer);
    bool ReadFloats(const nlohmann::json& value, std::size_t minimum, std::size_t maximum, float* out,
                    std::size_t& count, const std::string& pointer);
    bool ReadInt(const nlohmann::json& value, long long minimum, long long maximum, long long& out,
                 const std::string& pointer);
    bool ReadHexColor(const nlohmann::json& value, unsigned char channels[4], const std::string& pointer);
    bool ReadColor(const nlohmann::json& value, void* slot, const std::string& pointer);
    bool ReadColor32(const nlohmann::json& value, void* slot, const std::string& pointer);
    bool ReadQuaternion(const nlohmann::json& value, void* slot, const std::string& pointer);
    bool ReadEnum(const nlohmann::json& value, const FieldType& type, void* slot, const std::string& pointer);
    bool ReadStruct(const nlohmann::json& value, const Type& type, void* instance, const std::string& pointer);
    bool ReadList(const nlohmann::json& value, const FieldType& type, void* slot, const std::string& pointer);
    bool ReadRef(const nlohmann::json& value, const FieldType& type, void* slot, const std::string& pointer);
    bool ReadComponentRef(const nlohmann::json& value, const FieldType& type, void* slot,
                          const std::string& pointer);
    bool ReadTemplateRef(const nlohmann::json& value, const FieldType& type, void* slot, const std::string& pointer);
    bool ReadBoundCalls(const nlohmann::json& value, void* slot, const std::string& pointer);
    bool ReadBoundCall(const nlohmann::json& call, void* slot, const std::string& pointer);

    // {"ref"|"asset"|"template": "..."}: the key, and its path in `path`.
    const char* ReferenceKind(const nlohmann::json& value, std::string& path, const std::string& pointer);
    SceneObject* FindObject(const std::string& path, const std::string& pointer);
    Asset* LoadReferenced(const char* kind, const std::string& path, const std::string& pointer);

    FileErrors& errors_;
    ReferenceScope scope_;
};

}  // namespace Engine
