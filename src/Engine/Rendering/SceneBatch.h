#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Painter.h"

namespace Engine {

class Camera;
struct Mesh;

// What a material asks of the drawing of one surface.
struct Surface {
    Color color = Color::white;
    MaterialShader shader = MaterialShader::Lit;
    float fillAmount = 1;  // Water: the filled fraction of the mesh height

    // The surface of a material; a missing material draws white and lit.
    static Surface Of(const Material* material);
};

// A point of a thick line: world position, width in world units, colour.
struct LinePoint {
    Vector3 position;
    float width = 0.1f;
    Color color = Color::white;
};

struct LineStyle {
    bool roundCaps = false;  // half discs at both ends
    bool tube = false;       // darker edges, lighter middle: a round look
};

// The triangles of one frame of the 3D scene as seen by one camera. Renderers
// add meshes, lines and spots; Draw sorts every triangle back to front
// (painter's algorithm) and paints them in one call. Lists are kept between
// frames, so a steady scene allocates nothing.
class SceneBatch {
public:
    // Starts a frame seen through `camera` on the current screen.
    void Begin(const Camera& camera, const Lighting& lighting);

    void AddMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const Surface& surface);
    void AddLine(std::span<const LinePoint> points, const LineStyle& style);
    // A round spot facing the camera, `diameter` in world units.
    void AddSpot(const Vector3& world, float diameter, const Color& color);

    // Paints the triangles added since Begin, farthest first.
    void Draw(Painter& painter);

    std::size_t triangleCount() const { return triangles_.size(); }
    // The camera-space point (x right, y up, z ahead) of a world point.
    Vector3 ToView(const Vector3& world) const { return inverseRotation_ * (world - cameraPosition_); }

private:
    struct ViewVertex {
        Vector3 view;
        Color color;
    };
    struct ScreenTriangle {
        PaintVertex vertices[3];
        float depth;
    };
    struct ScreenPoint {
        Vector2 position;
        float halfWidth;
        Color color;
        float depth;
    };

    Vector2 ToScreen(const Vector3& view) const;
    float PixelsPerUnitAt(float depth) const;
    Vector3 ToViewer(const Vector3& world) const;
    // Clips a convex polygon in camera space at the near plane, projects it
    // and adds its triangles (front faces only when `cullBackFaces`), each
    // cut in four `splits` times.
    void AddViewPolygon(const ViewVertex* polygon, int count, bool cullBackFaces, int splits);
    void AddSplitTriangle(const std::array<ViewVertex, 3>& view, const std::array<PaintVertex, 3>& screen, int splits);
    // How often the triangles of a mesh (its vertices in meshView_ and
    // meshScreen_) are cut.
    int SplitsFor(const Mesh& mesh) const;
    // A triangle of the mesh's vertices, as AddViewPolygon adds it.
    void AddMeshTriangle(const int* corners, int splits);
    // The colour of a vertex of the mesh, lit on first use: vertices of back
    // faces only are never lit.
    const Color& MeshColor(int vertex);
    void AddScreenTriangle(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c, float depth);
    void AddWaterTriangle(const Mesh& mesh, const int* corners, float level, int splits);
    void AddWaterCap(const Color& color);

    Lighting lighting_;
    Vector3 cameraPosition_;
    Vector3 cameraForward_;
    Quaternion inverseRotation_;
    bool orthographic_ = false;
    float halfHeight_ = 1;  // orthographic: half the visible height; perspective: at distance 1
    float aspect_ = 1;
    float width_ = 1;
    float height_ = 1;
    float near_ = 0.3f;
    float far_ = 1000;

    std::vector<ScreenTriangle> triangles_;
    std::vector<std::uint64_t> order_;  // sort keys: depth, farthest first, then triangle index
    std::vector<std::uint64_t> orderScratch_;
    std::vector<PaintVertex> paintVertices_;
    std::vector<int> paintIndices_;
    Vector3 toLight_;  // unit, towards the light
    // Per-mesh scratch.
    std::vector<Vector3> meshView_;
    std::vector<Vector2> meshScreen_;  // of the vertices in front of the near plane
    std::vector<Vector3> meshWorld_;
    std::vector<std::uint8_t> meshShaded_;  // whether meshColor_ holds the vertex's colour yet
    const Vector3* meshNormals_ = nullptr;
    Matrix4x4 meshNormalMatrix_;
    Color meshBaseColor_;
    std::vector<Color> meshColor_;
    std::vector<Color> meshGlass_;
    std::vector<Vector3> capLocal_;
    std::vector<Vector3> capView_;
    std::vector<float> capAngle_;
    std::vector<std::uint32_t> capOrder_;
    // Per-line scratch.
    std::vector<ScreenPoint> linePoints_;
};

}  // namespace Engine
