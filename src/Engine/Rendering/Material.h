#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Math/Color.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {

// How a material shades a surface. Lit: lit by the scene light; Unlit: its
// colour as is; Water: a glass container filled up to the fraction
// "_FillAmount" (0 to 1) of the mesh's height.
enum class MaterialShader { Unlit, Lit, Water };

// A named float property as authored.
struct MaterialFloat {
    std::string name;
    float value = 0;
};

// How a surface is drawn: a colour (its alpha is the opacity), a shader and
// float properties addressed by name or by id (PropertyToId).
class Material : public Asset {
public:
    // The id of a property name, the same for the whole process.
    static int PropertyToId(std::string_view name);
    // The name of an id from PropertyToId; throws std::out_of_range otherwise.
    static const std::string& PropertyName(int id);

    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    MaterialShader shader() const { return shader_; }
    void SetShader(MaterialShader shader) { shader_ = shader; }

    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const { return HasProperty(PropertyName(id)); }
    // The property's value, or 0 when the material does not have it.
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const { return GetFloat(PropertyName(id)); }
    // Sets the property, adding it when missing.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value) { SetFloat(PropertyName(id), value); }

    // A new material asset with this one's values, named "<name> (Instance)".
    Material& CreateCopy() const;

private:
    ENGINE_REFLECT(Material)

    const MaterialFloat* Find(std::string_view name) const;

    Color color_ = Color::white;
    MaterialShader shader_ = MaterialShader::Lit;
    std::vector<MaterialFloat> floats_;
};

}  // namespace Engine
