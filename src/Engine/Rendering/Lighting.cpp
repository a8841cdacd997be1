/*
 * Adds up a lit colour at one point: ambient plus diffuse light scale the base, and an uncoloured
 * highlight goes on top.
 */
#include "Engine/Rendering/Lighting.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Color Lighting::Shade(const Color& base, const Vector3& normal, const Vector3& toViewer) const {
    return Shade(base, normal, toViewer, toLight());
}

Color Lighting::Shade(const Color& base, const Vector3& normal, const Vector3& toViewer, const Vector3& toLight) const {
    const float diffuse = std::max(0.0f, Vector3::Dot(normal, toLight));
    // Maps normal.y from -1..1 to 0..1, so a level normal (y = 0) mixes both ambients evenly.
    const float skyward = 0.5f + 0.5f * normal.y;
    const Color ambient = Color::Lerp(groundAmbient, skyAmbient, skyward);
    float highlight = 0;
    // Surfaces turned from the light get no highlight.
    if (diffuse > 0) {
        const Vector3 half = (toLight + toViewer).normalized();
        highlight = specular * std::pow(std::max(0.0f, Vector3::Dot(normal, half)), shininess);
    }
    return {base.r * (ambient.r + color.r * diffuse) + highlight, base.g * (ambient.g + color.g * diffuse) + highlight,
            base.b * (ambient.b + color.b * diffuse) + highlight, base.a};
}

}  // namespace Engine
