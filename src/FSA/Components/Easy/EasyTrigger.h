#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/Reflect.h"

namespace Kestrow::FSA::Components::Easy {

// A trigger of the scene-configured automaton: a configuration asset whose
// identity is the asset object, so two assets of the same name are different
// triggers. Automata take triggers as `const EasyTrigger*`.
class EasyTrigger final : public Engine::ConfigurationAsset {
public:
    // True only for this very asset.
    bool Equals(const Engine::Object* other) const { return other == this; }
    // The asset's identity hash, stable for its lifetime.
    std::int32_t GetHashCode() const;
    // The override text when the override flag is set, else the asset's name.
    std::string ToString() const;

private:
    ENGINE_REFLECT(EasyTrigger)
    bool _overrideName = false;
    std::string _overridenName = "Trigger";
};

}  // namespace Kestrow::FSA::Components::Easy
