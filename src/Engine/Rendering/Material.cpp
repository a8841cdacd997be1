/*
 * Holds a process-wide table that pairs property names with ids, and the float list of each
 * material. The overloads taking an id turn it back into a name through PropertyName and then
 * search the list by name, so an id is no shortcut past that search.
 */
#include "Engine/Rendering/Material.h"

#include <stdexcept>
#include <unordered_map>

#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {
namespace {

// Both members grow together: names[i] is the string that ids maps to i.
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

PropertyNames& Names() {
    // Built on the first call, so it is ready even for callers that run during static
    // initialisation.
    static PropertyNames names;
    return names;
}

}  // namespace

int Material::PropertyToId(std::string_view name) {
    PropertyNames& table = Names();
    const std::string key(name);
    if (auto found = table.ids.find(key); found != table.ids.end()) return found->second;
    // Ids count up from 0 in order of first request, so they can differ between runs that ask in
    // another order.
    const int id = static_cast<int>(table.names.size());
    table.names.push_back(key);
    table.ids.emplace(key, id);
    return id;
}

// The reference points into the table's vector and holds only until a new name is added.
const std::string& Material::PropertyName(int id) {
    const PropertyNames& table = Names();
    if (id < 0 || id >= static_cast<int>(table.names.size())) {
        throw std::out_of_range("Material: no property has the id " + std::to_string(id));
    }
    return table.names[id];
}

const MaterialFloat* Material::Find(std::string_view name) const {
    for (const MaterialFloat& property : floats_) {
        if (property.name == name) return &property;
    }
    return nullptr;
}

bool Material::HasProperty(std::string_view name) const { return Find(name) != nullptr; }

float Material::GetFloat(std::string_view name) const {
    const MaterialFloat* property = Find(name);
    return property ? property->value : 0.0f;
}

// Replaces an existing entry in place, so setting a name twice does not add a duplicate.
void Material::SetFloat(std::string_view name, float value) {
    for (MaterialFloat& property : floats_) {
        if (property.name == name) {
            property.value = value;
            return;
        }
    }
    floats_.push_back({std::string(name), value});
}

Material& Material::CreateCopy() const {
    Material& copy = Current().CreateAsset<Material>(name() + " (Instance)");
    // The float list is copied by value, so later changes to either material leave the other
    // alone.
    copy.color_ = color_;
    copy.shader_ = shader_;
    copy.floats_ = floats_;
    return copy;
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::MaterialShader, "Engine.MaterialShader")
    .Value("Unlit", Engine::MaterialShader::Unlit)
    .Value("Lit", Engine::MaterialShader::Lit)
    .Value("Water", Engine::MaterialShader::Water);
ENGINE_REGISTER_TYPE(Engine::MaterialFloat, "Engine.MaterialFloat")
    .Field("name", &Engine::MaterialFloat::name)
    .Field("value", &Engine::MaterialFloat::value);
ENGINE_REGISTER_TYPE(Engine::Material, "Engine.Material")
    .Base<Engine::Asset>()
    .Field("color", &Engine::Material::color_)
    .Field("shader", &Engine::Material::shader_)
    .Field("floats", &Engine::Material::floats_);
