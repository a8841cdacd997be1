/*
 * Converts parsed JSON into the values of reflected fields, writing through untyped slots.
 * ReadFields and ReadStruct look up each key's FieldInfo and pass its type and address to Read,
 * which switches on the kind; structs and lists call Read again for their parts, so the recursion
 * follows the nesting of the JSON. Refusals go into the shared FileErrors with a pointer to the
 * value, and sibling fields are still read, so one pass gathers many problems. References resolve
 * at once through the ReferenceScope, so ObjectPaths must already know the file's objects; a
 * TemplateRef is only checked and stored as a path.
 */
#include "Engine/Content/ValueReader.h"

#include <cmath>
#include <limits>

#include "Engine/Content/ContentDatabase.h"
#include "Engine/Content/ContentPath.h"
#include "Engine/Content/FileErrors.h"
#include "Engine/Content/JsonSupport.h"
#include "Engine/Content/ObjectPaths.h"
#include "Engine/Content/TemplateReference.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TemplateRef.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Reflection/FieldType.h"
#include "Engine/Reflection/MethodInfo.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/UIEvent.h"

namespace Engine {

using nlohmann::json;

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Gives 0 to 15 for a digit of either case, so 'b' and 'B' are both 11, and -1 for other
// characters, which the caller must test before combining two digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Returns false so that a reader can record a problem and refuse the value in one return
// statement. Callers that carry on after a problem, such as ReadFields, ignore the result.
bool ValueReader::Fail(const std::string& pointer, std::string message) {
    errors_.Add(pointer, std::move(message));
    return false;
}

void ValueReader::ReadFields(const json& fields, Object& object, const std::string& pointer) {
    if (!ExpectObject(fields, pointer, errors_)) return;
    const Type& type = object.GetType();
    // nlohmann::json keeps object keys sorted, so fields are set in the order of their names, not
    // in the order the file writes them.
    for (auto member = fields.begin(); member != fields.end(); ++member) {
        const std::string at = PointerTo(pointer, member.key());
        const FieldInfo* field = type.FindField(member.key());
        if (field == nullptr) {
            Fail(at, "unknown field " + Quoted(member.key()) + " of " + type.FullName());
            continue;
        }
        // The result can be dropped: a refusal is already in errors_, and the remaining fields
        // should still be read and checked.
        Read(*member, field->GetFieldType(), field->AddressIn(object), at);
    }
}

// The slot must point at an object of exactly the C++ type that the kind stands for, because the
// casts below are unchecked. Scalar and vector kinds are written only after the whole value has
// been accepted, so a refused one leaves the field as it was; structs, lists and bound calls can
// be left partly changed.
bool ValueReader::Read(const json& value, const FieldType& type, void* slot, const std::string& pointer) {
    // Scratch space for the vector and Rect cases: [1, 2, "x"] for a Vector3 fails at its third
    // element with two numbers already read, yet the field keeps its old value. These cases pass
    // equal limits, so they have no use for count.
    float numbers[4] = {};
    std::size_t count = 0;
    switch (type.kind) {
        case FieldKind::Bool:
            if (!value.is_boolean()) return Fail(pointer, "expected true or false, not " + DescribeJson(value));
            *static_cast<bool*>(slot) = value.get<bool>();
            return true;
        case FieldKind::Int: {
            long long read = 0;
            // The limits of int are enforced while the value is still a long long, so the
            // narrowing cast below cannot change it.
            if (!ReadInt(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), read, pointer)) {
                return false;
            }
            *static_cast<int*>(slot) = static_cast<int>(read);
            return true;
        }
        case FieldKind::Float: return ReadFloat(value, *static_cast<float*>(slot), pointer);
        case FieldKind::String:
            if (!value.is_string()) return Fail(pointer, "expected a string, not " + DescribeJson(value));
            *static_cast<std::string*>(slot) = value.get<std::string>();
            return true;
        case FieldKind::Enum: return ReadEnum(value, type, slot, pointer);
        case FieldKind::Vector2:
            if (!ReadFloats(value, 2, 2, numbers, count, pointer)) return false;
            *static_cast<Vector2*>(slot) = Vector2(numbers[0], numbers[1]);
            return true;
        case FieldKind::Vector3:
            if (!ReadFloats(value, 3, 3, numbers, count, pointer)) return false;
            *static_cast<Vector3*>(slot) = Vector3(numbers[0], numbers[1], numbers[2]);
            return true;
        case FieldKind::Vector4:
            if (!ReadFloats(value, 4, 4, numbers, count, pointer)) return false;
            *static_cast<Vector4*>(slot) = Vector4(numbers[0], numbers[1], numbers[2], numbers[3]);
            return true;
        case FieldKind::Quaternion: return ReadQuaternion(value, slot, pointer);
        case FieldKind::Color: return ReadColor(value, slot, pointer);
        case FieldKind::Color32: return ReadColor32(value, slot, pointer);
        case FieldKind::Rect:
            if (!ReadFloats(value, 4, 4, numbers, count, pointer)) return false;
            *static_cast<Rect*>(slot) = Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
            return true;
        case FieldKind::Ref: return ReadRef(value, type, slot, pointer);
        case FieldKind::TemplateRef: return ReadTemplateRef(value, type, slot, pointer);
        case FieldKind::Struct: return ReadStruct(value, *type.target, slot, pointer);
        case FieldKind::List: return ReadList(value, type, slot, pointer);
        case FieldKind::BoundCalls: return ReadBoundCalls(value, slot, pointer);
    }
    // Reached by kinds that have no case above; they are reported as an error instead of being
    // silently skipped.
    return Fail(pointer, "a " + type.Describe() + " field cannot be read from content");
}

bool ValueReader::ReadFloat(const json& value, float& out, const std::string& pointer) {
    if (!value.is_number()) return Fail(pointer, "expected a number, not " + DescribeJson(value));
    const double read = value.get<double>();
    // The range is tested on the double, since converting one beyond float's range is undefined
    // behaviour. For example 1e39 is a valid JSON number but exceeds the largest float, about
    // 3.4e38, and is refused. Integers are accepted too, because is_number covers them.
    if (!std::isfinite(read) || std::fabs(read) > std::numeric_limits<float>::max()) {
        return Fail(pointer, "the number is out of range");
    }
    out = static_cast<float>(read);
    return true;
}

// Reads between minimum and maximum numbers into out, which needs room for maximum of them, and
// puts how many there were in count. Elements past count are not touched, so a caller can preset
// defaults there. It stops at the first bad element and may have overwritten earlier ones, which
// is why callers pass a scratch array.
bool ValueReader::ReadFloats(const json& value, std::size_t minimum, std::size_t maximum, float* out,
                             std::size_t& count, const std::string& pointer) {
    const std::string size =
        minimum == maximum ? std::to_string(minimum) : std::to_string(minimum) + " or " + std::to_string(maximum);
    if (!value.is_array()) return Fail(pointer, "expected an array of " + size + " numbers, not " + DescribeJson(value));
    if (value.size() < minimum || value.size() > maximum) {
        return Fail(pointer, "expected " + size + " numbers, not " + std::to_string(value.size()));
    }
    count = value.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!ReadFloat(value[i], out[i], PointerTo(pointer, i))) return false;
    }
    return true;
}

// Accepts only numbers stored as integers, so 3.0 is refused although its value is whole. The
// minimum must be 0 or less, as it is for both callers, because the unsigned branch compares with
// the maximum alone. On failure out may already hold the rejected value, so it must not be used.
bool ValueReader::ReadInt(const json& value, long long minimum, long long maximum, long long& out,
                          const std::string& pointer) {
    if (!value.is_number_integer()) return Fail(pointer, "expected an integer, not " + DescribeJson(value));
    const std::string range = "outside " + std::to_string(minimum) + " to " + std::to_string(maximum);
    // The parser stores non-negative integers as unsigned. Comparing them as unsigned long long
    // keeps a value above the long long range, such as 18446744073709551615, from wrapping to a
    // negative number and passing the test.
    if (value.is_number_unsigned()) {
        const auto read = value.get<unsigned long long>();
        if (read > static_cast<unsigned long long>(maximum)) return Fail(pointer, "the integer is " + range);
        out = static_cast<long long>(read);
    } else {
        out = value.get<long long>();
        if (out < minimum || out > maximum) return Fail(pointer, "the integer is " + range);
    }
    return true;
}

bool ValueReader::ReadHexColor(const json& value, unsigned char channels[4], const std::string& pointer) {
    // Throws if the value is not a string, so callers test is_string first.
    const std::string& text = value.get_ref<const std::string&>();
    // Both accepted lengths are odd, a '#' followed by whole pairs, which keeps text[i + 1] inside
    // the string in the loop below.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return Fail(pointer, "expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\", not " + Quoted(text));
    }
    // Six-digit colours are opaque; a fourth pair overwrites this.
    channels[3] = 255;
    for (std::size_t i = 1; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return Fail(pointer, Quoted(text) + " is not a hexadecimal colour");
        // i runs over 1, 3, 5 and 7, so i / 2 gives channels 0 to 3. In "#FF8000" the pair at 3 is
        // "80", which puts 8 * 16 + 0 = 128 into channel 1.
        channels[i / 2] = static_cast<unsigned char>(high * 16 + low);
    }
    return true;
}

bool ValueReader::ReadColor(const json& value, void* slot, const std::string& pointer) {
    if (value.is_string()) {
        unsigned char channels[4];
        // Hexadecimal channels are bytes, so they go through Color32 to become the floats of a
        // Color.
        if (!ReadHexColor(value, channels, pointer)) return false;
        *static_cast<Color*>(slot) = Color32(channels[0], channels[1], channels[2], channels[3]).ToColor();
        return true;
    }
    // The preset 1 is the alpha when the array has only three numbers, since ReadFloats leaves the
    // fourth element alone.
    float numbers[4] = {0, 0, 0, 1};
    std::size_t count = 0;
    if (!ReadFloats(value, 3, 4, numbers, count, pointer)) return false;
    *static_cast<Color*>(slot) = Color(numbers[0], numbers[1], numbers[2], numbers[3]);
    return true;
}

bool ValueReader::ReadColor32(const json& value, void* slot, const std::string& pointer) {
    // Alpha starts at 255, so [r, g, b] gives an opaque colour. The slot is assigned only at the
    // end, which keeps the old colour when a channel is refused.
    unsigned char channels[4] = {0, 0, 0, 255};
    if (value.is_string()) {
        if (!ReadHexColor(value, channels, pointer)) return false;
    } else {
        if (!value.is_array() || value.size() < 3 || value.size() > 4) {
            return Fail(pointer, "expected [r, g, b] or [r, g, b, a] with bytes 0 to 255, or \"#RRGGBB(AA)\"");
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            long long channel = 0;
            // Channels must be integers, so 0.5 is refused here, whereas a Color array would take
            // it.
            if (!ReadInt(value[i], 0, 255, channel, PointerTo(pointer, i))) return false;
            channels[i] = static_cast<unsigned char>(channel);
        }
    }
    *static_cast<Color32*>(slot) = Color32(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

bool ValueReader::ReadQuaternion(const json& value, void* slot, const std::string& pointer) {
    float numbers[4] = {};
    std::size_t count = 0;
    if (!ReadFloats(value, 3, 4, numbers, count, pointer)) return false;
    // The number of elements selects the meaning: three are Euler angles, four are the
    // quaternion's own components.
    if (count == 3) {
        *static_cast<Quaternion*>(slot) = Quaternion::Euler(numbers[0], numbers[1], numbers[2]);
        return true;
    }
    // Summing in double avoids overflow, because the square of a large float may not fit in a
    // float.
    const double length = std::sqrt(double(numbers[0]) * numbers[0] + double(numbers[1]) * numbers[1] +
                                    double(numbers[2]) * numbers[2] + double(numbers[3]) * numbers[3]);
    // The tolerance admits rounded decimals: [0, 0, 0.7071, 0.7071] has a length of about 0.99999
    // and passes, while [0, 0, 1, 1] has about 1.414 and is refused. Accepted components are
    // handed on as written, without being normalised here.
    if (std::fabs(length - 1) > 1e-3) {
        return Fail(pointer, "a rotation as [x, y, z, w] must have length 1; write [x, y, z] for Euler degrees");
    }
    *static_cast<Quaternion*>(slot) = Quaternion(numbers[0], numbers[1], numbers[2], numbers[3]);
    return true;
}

bool ValueReader::ReadEnum(const json& value, const FieldType& type, void* slot, const std::string& pointer) {
    const Type& enumType = *type.target;
    // The list of valid names is built up front because both error messages below quote it.
    std::string names;
    for (const EnumValue& entry : enumType.EnumValues()) names += (names.empty() ? "" : ", ") + entry.name;
    if (!value.is_string()) {
        return Fail(pointer, "expected the name of a " + enumType.FullName() + " (" + names + "), not " +
                                 DescribeJson(value));
    }
    const std::string& name = value.get_ref<const std::string&>();
    const std::optional<std::int64_t> raw = enumType.EnumValueOf(name);
    if (!raw) return Fail(pointer, Quoted(name) + " is not a " + enumType.FullName() + " (" + names + ")");
    // The raw value is a 64-bit integer, while the slot holds the enum itself; setEnum, supplied
    // by the field's type, does the write.
    type.setEnum(slot, *raw);
    return true;
}

// Unlike ReadFields, this reports success to its caller, so that one bad member makes the
// enclosing value count as refused. Members that were read successfully keep their new values even
// then.
bool ValueReader::ReadStruct(const json& value, const Type& type, void* instance, const std::string& pointer) {
    if (!value.is_object()) {
        return Fail(pointer, "expected an object of " + type.FullName() + " fields, not " + DescribeJson(value));
    }
    bool read = true;
    for (auto member = value.begin(); member != value.end(); ++member) {
        const std::string at = PointerTo(pointer, member.key());
        const FieldInfo* field = type.FindField(member.key());
        if (field == nullptr) {
            read = Fail(at, "unknown field " + Quoted(member.key()) + " of " + type.FullName());
            continue;
        }
        // Read stands on the left of && so that it runs for every known member; the other way
        // round, the first failure would stop later members from being read and checked.
        read = Read(*member, field->GetFieldType(), field->AddressIn(instance), at) && read;
    }
    return read;
}

bool ValueReader::ReadList(const json& value, const FieldType& type, void* slot, const std::string& pointer) {
    if (!value.is_array()) return Fail(pointer, "expected an array, not " + DescribeJson(value));
    // Emptying the list first drops the old elements. Otherwise a struct element that leaves out a
    // field would keep that field's value from the list's former contents. A value that is not an
    // array never gets this far and leaves the list alone.
    type.listResize(slot, 0);
    type.listResize(slot, value.size());
    bool read = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A refused element keeps its place in the list, so the later ones stay at their JSON
        // indices. All elements are read even after a failure.
        read = Read(value[i], *type.element, type.listAt(slot, i), PointerTo(pointer, i)) && read;
    }
    return read;
}

// Returns one of the static strings below, which callers compare by content, or null once the
// problem has been recorded. The path is set only on success.
const char* ValueReader::ReferenceKind(const json& value, std::string& path, const std::string& pointer) {
    static const char* const kinds[] = {"ref", "asset", "template"};
    // Exactly one key is required, so an object that names both an "asset" and a "template" is
    // refused instead of one being picked.
    if (value.is_object() && value.size() == 1) {
        for (const char* kind : kinds) {
            const json* member = Member(value, kind);
            if (member == nullptr) continue;
            if (!member->is_string()) {
                Fail(PointerTo(pointer, kind), "expected a path string, not " + DescribeJson(*member));
                return nullptr;
            }
            path = member->get<std::string>();
            return kind;
        }
    }
    Fail(pointer, "expected {\"ref\": path}, {\"asset\": path} or {\"template\": path}, not " +
                      (value.is_object() ? "an object with other keys" : DescribeJson(value)));
    return nullptr;
}

// Null means that the error has been recorded, so callers just return false. A file without an
// object tree gets a different message from a path that leads nowhere.
SceneObject* ValueReader::FindObject(const std::string& path, const std::string& pointer) {
    if (scope_.objects == nullptr) {
        Fail(pointer, "{\"ref\": ...} names an object of this file's tree, and this file has none");
        return nullptr;
    }
    SceneObject* object = scope_.objects->Find(path);
    if (object == nullptr) Fail(pointer, "no object at " + Quoted(path) + " in this file");
    return object;
}

// Callers must handle "ref" before coming here, because every kind other than "asset" is loaded as
// a template.
Asset* ValueReader::LoadReferenced(const char* kind, const std::string& path, const std::string& pointer) {
    if (scope_.database == nullptr) {
        Fail(pointer, std::string("{\"") + kind + "\": ...} references are not allowed here");
        return nullptr;
    }
    const ContentKind contentKind = std::string_view(kind) == "asset" ? ContentKind::Asset : ContentKind::Template;
    // The database receives errors_ and the exact position, so callers add no error of their own
    // when this returns null.
    return scope_.database->LoadDependency(path, contentKind, errors_, PointerTo(pointer, kind));
}

bool ValueReader::ReadComponentRef(const json& value, const FieldType& type, void* slot,
                                   const std::string& pointer) {
    // Dereferencing is valid only because ReadRef has checked that both keys are present.
    const json& path = *Member(value, "ref");
    const json& typeName = *Member(value, "type");
    if (!path.is_string()) return Fail(PointerTo(pointer, "ref"), "expected a path string, not " + DescribeJson(path));
    if (!typeName.is_string()) {
        return Fail(PointerTo(pointer, "type"), "expected a type name, not " + DescribeJson(typeName));
    }
    const Type* required = Type::TryFind(typeName.get<std::string>());
    if (required == nullptr) return Fail(PointerTo(pointer, "type"), "unknown type " + Quoted(typeName.get<std::string>()));
    SceneObject* object = FindObject(path.get<std::string>(), pointer);
    if (object == nullptr) return false;
    Component* component = object->GetComponent(*required);
    if (component == nullptr) return Fail(pointer, Quoted(path.get<std::string>()) + " carries no " + required->FullName());
    // GetComponent found a component of the type named in the file, but that type need not suit
    // the field; setRef returns false when it does not.
    if (!type.setRef(slot, component)) {
        return Fail(pointer, TextForm(*component) + " is not a " + type.target->FullName());
    }
    return true;
}

bool ValueReader::ReadRef(const json& value, const FieldType& type, void* slot, const std::string& pointer) {
    if (value.is_null()) return type.setRef(slot, nullptr);
    // The two-key form has to be recognised first, since ReferenceKind refuses objects with more
    // than one key.
    if (value.is_object() && value.size() == 2 && Member(value, "ref") != nullptr && Member(value, "type") != nullptr) {
        return ReadComponentRef(value, type, slot, pointer);
    }
    std::string path;
    const char* kind = ReferenceKind(value, path, pointer);
    if (kind == nullptr) return false;
    const Type& target = *type.target;
    EngineObject* referenced = nullptr;
    if (std::string_view(kind) == "ref") {
        SceneObject* object = FindObject(path, pointer);
        if (object == nullptr) return false;
        // True when the field's type is SceneObject or one of its bases: the object itself is
        // stored, even if it carries a component that would fit as well. For other types the
        // object is searched for a component, so a path alone is enough.
        if (TypeOf<SceneObject>().IsAssignableTo(target)) {
            referenced = object;
        } else {
            referenced = object->GetComponent(target);
            if (referenced == nullptr) return Fail(pointer, Quoted(path) + " carries no " + target.FullName());
        }
    } else {
        referenced = LoadReferenced(kind, path, pointer);
        if (referenced == nullptr) return false;
    }
    // Loaded assets and templates have not been compared with the field's type yet, so this is
    // where a wrong one is refused.
    if (!type.setRef(slot, referenced)) {
        return Fail(pointer, TextForm(*referenced) + " is not a " + target.FullName());
    }
    return true;
}

bool ValueReader::ReadTemplateRef(const json& value, const FieldType& type, void* slot, const std::string& pointer) {
    // TemplateRef<T> adds nothing to its base, so the slot is a TemplateRefBase.
    auto& reference = *static_cast<TemplateRefBase*>(slot);
    if (value.is_null()) {
        reference.Set(nullptr);
        return true;
    }
    const json* path = Member(value, "template");
    if (path == nullptr || value.size() != 1) {
        return Fail(pointer, "expected null or {\"template\": path}, not " + DescribeJson(value));
    }
    const std::string at = PointerTo(pointer, "template");
    if (!path->is_string()) return Fail(at, "expected a path string, not " + DescribeJson(*path));
    if (scope_.database == nullptr) return Fail(at, "template references are not allowed here");
    // Checks the path against the type the root must carry and returns the path to store. Nothing
    // has been written to the reference so far, so a failed check leaves its old value.
    const std::optional<std::string> checked =
        scope_.database->CheckTemplateTarget(path->get<std::string>(), *type.target, errors_, at);
    if (!checked) return false;
    reference.SetPath(*checked);
    // Collecting is optional. The entry records the checked path, not the text in the file,
    // together with the required type, so the template can be followed later without reading this
    // value again.
    if (scope_.templateReferences != nullptr) {
        scope_.templateReferences->push_back(TemplateReference{errors_.file(), at, *checked, type.target});
    }
    return true;
}

bool ValueReader::ReadBoundCalls(const json& value, void* slot, const std::string& pointer) {
    if (!value.is_array()) return Fail(pointer, "expected an array of bound calls, not " + DescribeJson(value));
    // The array replaces the event's calls, so they are removed before any is added. A refused
    // call is left out, while those before and after it are still bound in array order.
    static_cast<UI::Event*>(slot)->MutableBoundCalls().clear();
    bool read = true;
    for (std::size_t i = 0; i < value.size(); ++i) read = ReadBoundCall(value[i], slot, PointerTo(pointer, i)) && read;
    return read;
}

bool ValueReader::ReadBoundCall(const json& call, void* slot, const std::string& pointer) {
    if (!ExpectObject(call, pointer, errors_)) return false;
    // Remembering the error count lets the checks below report several problems of one call
    // together, for example a missing target and an unknown type, before giving up.
    const std::size_t before = errors_.own().size();
    CheckKeys(call, {"target", "method", "type"}, pointer, errors_);
    const json* target = Member(call, "target");
    const json* method = Member(call, "method");
    const json* typeName = Member(call, "type");
    if (target == nullptr) Fail(pointer, "a bound call needs a \"target\"");
    if (method == nullptr) Fail(pointer, "a bound call needs a \"method\"");
    if (method != nullptr && !method->is_string()) {
        Fail(PointerTo(pointer, "method"), "expected a method name, not " + DescribeJson(*method));
    }
    const Type* required = nullptr;
    if (typeName != nullptr) {
        if (!typeName->is_string()) {
            Fail(PointerTo(pointer, "type"), "expected a type name, not " + DescribeJson(*typeName));
        } else if ((required = Type::TryFind(typeName->get<std::string>())) == nullptr) {
            Fail(PointerTo(pointer, "type"), "unknown type " + Quoted(typeName->get<std::string>()));
        }
    }
    // Past this point target and method exist, method is a string, and required is null only when
    // no type was given. The dereferences below depend on that.
    if (errors_.own().size() != before) return false;

    const std::string& name = method->get_ref<const std::string&>();
    const std::string targetAt = PointerTo(pointer, "target");
    std::string path;
    const char* kind = ReferenceKind(*target, path, targetAt);
    if (kind == nullptr) return false;
    // Without a "type", a component qualifies only if it has a public method of this name that
    // takes no parameters, so components with an unsuitable method are passed over.
    auto bindable = [&](const Object& candidate) {
        const MethodInfo* found = candidate.GetType().FindMethod(name);
        return found != nullptr && found->IsPublic() && found->Parameters().empty();
    };
    EngineObject* receiver = nullptr;
    if (std::string_view(kind) == "ref") {
        SceneObject* object = FindObject(path, targetAt);
        if (object == nullptr) return false;
        for (const auto& component : object->components()) {
            // A given type decides alone, and the first component of that type is taken even if it
            // lacks the method; that is reported further down.
            const bool fits = required ? component->GetType().IsAssignableTo(*required) : bindable(*component);
            if (fits) {
                receiver = component.get();
                break;
            }
        }
        if (receiver == nullptr) {
            return Fail(targetAt, Quoted(path) + " carries no " +
                                      (required ? required->FullName() : "component with a method " + Quoted(name)));
        }
    } else {
        // An asset or template is itself the receiver, so there are no components to search and a
        // given type is only verified.
        receiver = LoadReferenced(kind, path, targetAt);
        if (receiver == nullptr) return false;
        if (required != nullptr && !receiver->GetType().IsAssignableTo(*required)) {
            return Fail(targetAt, TextForm(*receiver) + " is not a " + required->FullName());
        }
    }
    const std::string methodAt = PointerTo(pointer, "method");
    // The lookup is repeated on the chosen receiver because one selected by type, or loaded, has
    // not been tested for the method.
    const MethodInfo* found = receiver->GetType().FindMethod(name);
    if (found == nullptr) return Fail(methodAt, receiver->GetType().FullName() + " has no method " + Quoted(name));
    // AddBoundCall may reject the method by throwing; turning std::invalid_argument into a content
    // error lets the remaining calls and fields still be read.
    try {
        static_cast<UI::Event*>(slot)->AddBoundCall(*receiver, *found);
    } catch (const std::invalid_argument& error) {
        return Fail(methodAt, error.what());
    }
    return true;
}

}  // namespace Engine
