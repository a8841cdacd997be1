#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

// The scene's light: one directional key light, a sky/ground ambient and a
// soft highlight, applied per vertex to lit surfaces.
struct Lighting {
    Vector3 direction{0.45f, -0.75f, 0.5f};  // the way the light travels
    Color color{0.82f, 0.8f, 0.76f, 1};
    Color skyAmbient{0.4f, 0.43f, 0.5f, 1};
    Color groundAmbient{0.2f, 0.19f, 0.21f, 1};
    float specular = 0.35f;
    float shininess = 24;

    // The lit colour of a surface of colour `base` with unit `normal`, seen
    // along `toViewer` (unit, from the surface towards the eye).
    Color Shade(const Color& base, const Vector3& normal, const Vector3& toViewer) const;
    // The same with the unit direction towards the light, toLight(), worked
    // out once by a caller that shades many points.
    Color Shade(const Color& base, const Vector3& normal, const Vector3& toViewer, const Vector3& toLight) const;
    Vector3 toLight() const { return -direction.normalized(); }
};

}  // namespace Engine
