#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"

namespace Engine {

// Settings of the project that every scene shares; content fills them from
// project.json.
struct ProjectSettings {
    Vector3 gravity{0, -9.81f, 0};
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.1f;
    std::vector<std::string> tags{"Untagged", "MainCamera", "Player"};
    std::array<std::string, 32> layers{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};

// Layer names and masks of the current engine's project settings.
class LayerMask {
public:
    // The layer of a name, or -1.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // The mask of the named layers; throws std::invalid_argument naming an
    // unknown layer.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace Engine
