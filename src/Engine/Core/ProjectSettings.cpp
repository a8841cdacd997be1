/*
 * Translates between layer names and bit positions through the layer table of the current engine's
 * project.
 */
#include "Engine/Core/ProjectSettings.h"

#include <stdexcept>

#include "Engine/Core/Runtime.h"

namespace Engine {

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them,
    // slot 3 in the default table.
    if (name.empty()) return -1;
    const auto& layers = Current().project().layers;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Current().project().layers[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) throw std::invalid_argument("unknown layer \"" + std::string(name) + "\"");
        // With the default table, "Water" (4) and "UI" (5) give 16 | 32 = 48.
        mask |= 1 << layer;
    }
    return mask;
}

}  // namespace Engine
