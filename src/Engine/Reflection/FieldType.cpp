/*
 * Builds the readable name of a field's type for messages, taking enum, struct and reference names
 * from the target type.
 */
#include "Engine/Reflection/FieldType.h"

#include "Engine/Reflection/Type.h"

namespace Engine {

std::string FieldType::Describe() const {
    switch (kind) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::String: return "string";
        case FieldKind::Enum: return target->FullName();
        case FieldKind::Vector2: return "Vector2";
        case FieldKind::Vector3: return "Vector3";
        case FieldKind::Vector4: return "Vector4";
        case FieldKind::Quaternion: return "Quaternion";
        case FieldKind::Color: return "Color";
        case FieldKind::Color32: return "Color32";
        case FieldKind::Rect: return "Rect";
        case FieldKind::Ref: return "Ref<" + target->FullName() + ">";
        case FieldKind::TemplateRef: return "TemplateRef<" + target->FullName() + ">";
        case FieldKind::Struct: return target->FullName();
        // Recurses into the element, so a list of int lists gives "List<List<int>>". The element
        // must be set for this kind, as the target must be for the kinds that name it; neither is
        // checked.
        case FieldKind::List: return "List<" + element->Describe() + ">";
        case FieldKind::BoundCalls: return "UI.Event";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "unknown";
}

}  // namespace Engine
