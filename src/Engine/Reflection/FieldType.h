#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <typeindex>

namespace Engine {

class EngineObject;
class Type;
struct FieldType;

enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Enum,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Color32,
    Rect,
    Ref,          // Ref<T>: `target` is T
    TemplateRef,  // TemplateRef<T>: `target` is T
    Struct,       // a registered plain struct: `target` is its type
    List,         // std::vector<E>: `element` is E
    BoundCalls,   // UI::Event
};

// Called for every reference slot inside a value (references in lists,
// structs and bound calls included), so that a copy can be re-pointed.
class RefVisitor {
public:
    virtual void Visit(const FieldType& refType, void* ref) = 0;

protected:
    ~RefVisitor() = default;
};

// Describes the C++ type of a field value and how to read, write, copy and
// walk it without knowing the type statically. Made by FieldTypeOf<V>().
struct FieldType {
    FieldKind kind;
    std::type_index cppType;
    const Type* target = nullptr;
    const FieldType* element = nullptr;

    void (*copy)(void* destination, const void* source) = nullptr;
    // Visits every Ref slot inside the value; null when it can hold none.
    void (*visitRefs)(void* value, RefVisitor& visitor) = nullptr;

    // List
    std::size_t (*listSize)(const void* list) = nullptr;
    void (*listResize)(void* list, std::size_t size) = nullptr;
    void* (*listAt)(void* list, std::size_t index) = nullptr;

    // Ref: the referenced engine object, or nullptr when empty or absent; set
    // returns false (and changes nothing) when the object is not a `target`.
    EngineObject* (*getRef)(const void* ref) = nullptr;
    bool (*setRef)(void* ref, EngineObject* object) = nullptr;

    // Enum
    std::int64_t (*getEnum)(const void* value) = nullptr;
    void (*setEnum)(void* value, std::int64_t raw) = nullptr;

    // "int", "Ref<Core.Levels.LevelConfig>", "List<Core.Rubber.PinPair>".
    std::string Describe() const;
};

}  // namespace Engine
