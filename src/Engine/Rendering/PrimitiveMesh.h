#pragma once

#include <vector>

#include "Engine/Math/Vector3.h"

namespace Engine {

// The built-in shapes a MeshRenderer draws, in the object's local space:
// Sphere (diameter 1), Cube (edge 1), Cylinder and Capsule (diameter 1,
// height 2, along y), Quad (1 x 1 in the xy plane, facing -z).
enum class PrimitiveType { Sphere, Cube, Cylinder, Capsule, Quad };

// Triangles with a normal per vertex. Each triangle (a, b, c) is wound so that
// cross(b - a, c - a) points out of the shape: clockwise seen from outside.
struct Mesh {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<int> indices;  // three per triangle
    Vector3 boundsMin;
    Vector3 boundsMax;
    // Whether the shape encloses a volume (everything but the quad). Back faces
    // are never drawn.
    bool closed = true;
};

class PrimitiveMeshes {
public:
    // The shared mesh of a primitive, built on first use.
    static const Mesh& Get(PrimitiveType type);
};

}  // namespace Engine
