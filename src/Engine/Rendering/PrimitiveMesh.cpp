/*
 * Builds the five built-in shapes once and hands out shared references to them. Round shapes start
 * as a profile of radius and height, which Revolve sweeps around the y axis; flat parts come from
 * Disc or Quad. All of them go through MeshBuilder, which winds the triangles and measures the
 * bounds at the end. A builder therefore gets its vertices first, then the triangles that index
 * them, then a single Finish.
 */
#include "Engine/Rendering/PrimitiveMesh.h"

#include <array>
#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {
namespace {

constexpr int kSegments = 32;  // around the y axis
constexpr int kRings = 20;     // from pole to pole of a sphere

// Collects one mesh. Triangles refer to vertices by the index that Vertex returned, so corners
// must be added before the triangles that use them.
class MeshBuilder {
public:
    int Vertex(const Vector3& position, const Vector3& normal) {
        mesh_.positions.push_back(position);
        mesh_.normals.push_back(normal.normalized());
        return static_cast<int>(mesh_.positions.size()) - 1;
    }

    // Adds the triangle, turned so that it faces along `outward`.
    void Triangle(int a, int b, int c, const Vector3& outward) {
        const Vector3& pa = mesh_.positions[a];
        const Vector3 normal = Vector3::Cross(mesh_.positions[b] - pa, mesh_.positions[c] - pa);
        // The cross product's length is twice the triangle's area. At a pole a whole row of
        // vertices falls on nearly one point, so one triangle of each quad there has next to no
        // area and no usable direction.
        if (normal.sqrMagnitude() < 1e-14f) return;  // degenerate (at a pole)
        // Swapping two corners reverses the winding, so callers may list corners in either
        // direction as long as `outward` is right.
        if (Vector3::Dot(normal, outward) < 0) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }

    // Two triangles over the corners a, b, c, d (in order around the quad).
    void Quad(int a, int b, int c, int d, const Vector3& outward) {
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }

    Mesh Finish(bool closed = true) {
        mesh_.closed = closed;
        // The bounds start from a real vertex, so at least one must have been added.
        mesh_.boundsMin = mesh_.boundsMax = mesh_.positions.front();
        for (const Vector3& p : mesh_.positions) {
            mesh_.boundsMin = Vector3::Min(mesh_.boundsMin, p);
            mesh_.boundsMax = Vector3::Max(mesh_.boundsMax, p);
        }
        // Moves the mesh out, which leaves the builder spent: Finish has to be the last call on
        // it.
        return std::move(mesh_);
    }

    const Vector3& Position(int index) const { return mesh_.positions[index]; }

private:
    Mesh mesh_;
};

Vector3 Around(float angle, float radius, float y) {
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// A surface of revolution around y: `profile` gives (radius, y, normal radius,
// normal y) from the bottom (index 0) to the top.
struct ProfilePoint {
    float radius, y, normalRadius, normalY;
};

void Revolve(MeshBuilder& builder, const std::vector<ProfilePoint>& profile) {
    const int rows = static_cast<int>(profile.size());
    std::vector<int> indices;
    for (int row = 0; row < rows; ++row) {
        // The first column is repeated at the full turn, giving 33 vertices per row, so that s + 1
        // below needs no wrap-around.
        for (int s = 0; s <= kSegments; ++s) {
            const float angle = 2 * Mathf::PI * static_cast<float>(s) / kSegments;
            const ProfilePoint& p = profile[row];
            const Vector3 normal = Around(angle, p.normalRadius, p.normalY);
            indices.push_back(builder.Vertex(Around(angle, p.radius, p.y), normal));
        }
    }
    auto at = [&](int row, int s) { return indices[row * (kSegments + 1) + s]; };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int s = 0; s < kSegments; ++s) {
            // The direction at the middle of the quad, half a segment on and between the two rows'
            // normals, decides which way its triangles face.
            const float angle = 2 * Mathf::PI * (static_cast<float>(s) + 0.5f) / kSegments;
            const float midNormalY = (profile[row].normalY + profile[row + 1].normalY) / 2;
            const float midNormalRadius = (profile[row].normalRadius + profile[row + 1].normalRadius) / 2;
            const Vector3 outward = Around(angle, midNormalRadius, midNormalY);
            builder.Quad(at(row, s), at(row, s + 1), at(row + 1, s + 1), at(row + 1, s), outward);
        }
    }
}

// A flat disc at height y facing up (+1) or down (-1).
void Disc(MeshBuilder& builder, float radius, float y, float facing) {
    // The disc has vertices of its own, even where its rim meets a cylinder's side, because the
    // normals differ there and the edge must stay sharp.
    const Vector3 normal{0, facing, 0};
    const int center = builder.Vertex({0, y, 0}, normal);
    int first = -1;
    int previous = -1;
    for (int s = 0; s < kSegments; ++s) {
        const int current = builder.Vertex(Around(2 * Mathf::PI * static_cast<float>(s) / kSegments, radius, y), normal);
        if (previous >= 0) builder.Triangle(center, previous, current, normal);
        if (first < 0) first = current;
        previous = current;
    }
    // Closes the fan from the last rim vertex back to the first.
    builder.Triangle(center, previous, first, normal);
}

// A hemisphere cap of a profile: rings from the equator (index 0) to the pole.
void AppendSphereRings(std::vector<ProfilePoint>& profile, float radius, float centerY, float fromDegrees,
                       float toDegrees, int rings) {
    for (int r = 0; r <= rings; ++r) {
        // Both end angles are included, so `rings` steps append rings + 1 rows. From -90 to 90
        // degrees in 20 steps, a row falls on every 9 degrees.
        const float latitude = Mathf::Deg2Rad * (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(r) / rings);
        const float c = std::cos(latitude);
        const float s = std::sin(latitude);
        profile.push_back({radius * c, centerY + radius * s, c, s});
    }
}

Mesh BuildSphere() {
    MeshBuilder builder;
    std::vector<ProfilePoint> profile;
    AppendSphereRings(profile, 0.5f, 0, -90, 90, kRings);
    Revolve(builder, profile);
    return builder.Finish();
}

Mesh BuildCylinder() {
    MeshBuilder builder;
    // Two rows with the same sideways normal make a smooth, straight wall from y = -1 to 1.
    Revolve(builder, {{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}});
    Disc(builder, 0.5f, 1, 1);
    Disc(builder, 0.5f, -1, -1);
    return builder.Finish();
}

Mesh BuildCapsule() {
    MeshBuilder builder;
    std::vector<ProfilePoint> profile;
    // Both halves include their equator, at y = -0.5 and y = 0.5. Revolve joins these two
    // neighbouring rows, and that band is the capsule's straight side.
    AppendSphereRings(profile, 0.5f, -0.5f, -90, 0, kRings / 2);
    AppendSphereRings(profile, 0.5f, 0.5f, 0, 90, kRings / 2);
    Revolve(builder, profile);
    return builder.Finish();
}

Mesh BuildCube() {
    MeshBuilder builder;
    const std::array<Vector3, 6> normals{Vector3::right, Vector3::left, Vector3::up,
                                         Vector3::down, Vector3::forward, Vector3::back};
    for (const Vector3& n : normals) {
        // Two axes spanning the face.
        const Vector3 u = std::abs(n.y) > 0.5f ? Vector3::right : Vector3::up;
        // Perpendicular to both n and u, so stepping half a unit along each reaches the corners.
        // Every face gets four vertices of its own, 24 in all, to keep its flat normal.
        const Vector3 v = Vector3::Cross(n, u);
        const Vector3 center = n * 0.5f;
        const int a = builder.Vertex(center - u * 0.5f - v * 0.5f, n);
        const int b = builder.Vertex(center + u * 0.5f - v * 0.5f, n);
        const int c = builder.Vertex(center + u * 0.5f + v * 0.5f, n);
        const int d = builder.Vertex(center - u * 0.5f + v * 0.5f, n);
        builder.Quad(a, b, c, d, n);
    }
    return builder.Finish();
}

Mesh BuildQuad() {
    MeshBuilder builder;
    const Vector3 n = Vector3::back;
    const int a = builder.Vertex({-0.5f, -0.5f, 0}, n);
    const int b = builder.Vertex({0.5f, -0.5f, 0}, n);
    const int c = builder.Vertex({0.5f, 0.5f, 0}, n);
    const int d = builder.Vertex({-0.5f, 0.5f, 0}, n);
    builder.Quad(a, b, c, d, n);
    // Marked as not closed, since a single face holds no volume to fill with water.
    return builder.Finish(false);
}

}  // namespace

const Mesh& PrimitiveMeshes::Get(PrimitiveType type) {
    // The order must match the enumerators of PrimitiveType, which serve as indices. The first
    // call builds all five, and the references stay valid until the program ends.
    static const std::array<Mesh, 5> meshes{BuildSphere(), BuildCube(), BuildCylinder(), BuildCapsule(), BuildQuad()};
    const auto index = static_cast<std::size_t>(type);
    // A value outside the enum, including a negative one, which turns into a huge index, yields
    // the sphere.
    return meshes.at(index < meshes.size() ? index : 0);
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::PrimitiveType, "Engine.PrimitiveType")
    .Value("Sphere", Engine::PrimitiveType::Sphere)
    .Value("Cube", Engine::PrimitiveType::Cube)
    .Value("Cylinder", Engine::PrimitiveType::Cylinder)
    .Value("Capsule", Engine::PrimitiveType::Capsule)
    .Value("Quad", Engine::PrimitiveType::Quad);
