/*
 * Turns meshes, lines and spots into coloured screen triangles and paints them farthest first,
 * ordered by one depth per triangle. Begin takes the view and empties the list, the Add methods
 * append to it, and Draw sorts and paints it, so a frame needs them in that order. AddMesh fills
 * per-vertex arrays that the mesh steps after it read by index, until the next mesh overwrites
 * them. Water is cut in the mesh's local space into a filled part and a glass part, with a cap
 * over the cut.
 */
#include "Engine/Rendering/SceneBatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "Engine/Math/Mathf.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/PrimitiveMesh.h"

namespace Engine {
namespace {

// The most corners AddViewPolygon accepts. Cutting a convex polygon by one plane adds at most one
// corner, hence the arrays of kMaxPolygon + 1.
constexpr int kMaxPolygon = 8;
constexpr int kRoundSteps = 6;  // triangles per half disc of a round cap
constexpr int kSpotSides = 10;
constexpr float kMaxEdgePixels = 32;  // meshes with longer triangle edges on the screen are split
// Each split halves the edges and makes four triangles of one, so 4 splits give 256 pieces and
// bring a 512 pixel edge down to 32.
constexpr int kMaxSplits = 4;
const Color kGlass{0.85f, 0.93f, 1.0f, 0.2f};

int FillAmountId() {
    // Looked up once and kept, so that building a Surface costs no search by name.
    static const int id = Material::PropertyToId("_FillAmount");
    return id;
}

// Scales and then lifts the colour channels but leaves alpha alone: 0.5 with factor 1.15 and lift
// 0.05 becomes 0.625. Nothing is clamped here.
Color Brighten(const Color& color, float factor, float lift) {
    return {color.r * factor + lift, color.g * factor + lift, color.b * factor + lift, color.a};
}

// The part of a convex polygon where `distance` is not negative.
template <class V, class Lerp>
int ClipPolygon(const V* input, const float* distance, int count, V* output, Lerp lerp) {
    // Walks the edges, keeping inside corners and adding a point where an edge changes sides.
    // Distances 1, 1, -1 keep two corners and add two cuts, so a triangle becomes a quad; `output`
    // needs room for count + 1.
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        const bool inside = distance[i] >= 0;
        if (inside) output[written++] = input[i];
        if (inside != (distance[j] >= 0)) {
            // From the end farther from the plane, so that the two triangles
            // sharing this edge (which walk it in opposite directions) cut it
            // at exactly the same point and leave no crack.
            const float far = std::abs(distance[i]);
            const float other = std::abs(distance[j]);
            // With distances 3 and -1 the cut lies 3 / (3 + 1) = 0.75 of the way from the first
            // corner. Walked backwards, the other branch starts from that same corner with the
            // same 0.75. On a tie both directions start from the inside corner.
            if (far > other || (far == other && inside)) {
                output[written++] = lerp(input[i], input[j], distance[i] / (distance[i] - distance[j]));
            } else {
                output[written++] = lerp(input[j], input[i], distance[j] / (distance[j] - distance[i]));
            }
        }
    }
    return written;
}

// Sorts keys by their upper halves, keeping equal ones in their order (the
// same order as sorting whole keys whose lower halves ascend), by the digits
// of 11 bits from the lowest; a digit all keys share costs no pass.
void SortByUpperHalves(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& scratch) {
    constexpr int kBits = 11;
    // Three digits of 11 bits cover the 32 upper bits; the last one has just 10 bits left to read.
    constexpr int kPasses = 3;
    constexpr std::uint32_t kBuckets = 1u << kBits;
    const std::size_t count = keys.size();
    scratch.resize(count);
    std::uint32_t counts[kPasses][kBuckets] = {};
    auto digit = [](std::uint64_t key, int pass) {
        return static_cast<std::uint32_t>(key >> (32 + kBits * pass)) & (kBuckets - 1);
    };
    // One walk counts all three digits. The counts stay right while the passes move keys around,
    // since they do not depend on the order.
    for (const std::uint64_t key : keys) {
        for (int pass = 0; pass < kPasses; ++pass) ++counts[pass][digit(key, pass)];
    }
    std::uint64_t* from = keys.data();
    std::uint64_t* to = scratch.data();
    for (int pass = 0; pass < kPasses; ++pass) {
        std::uint32_t* offsets = counts[pass];
        // Reads the first key, so the list must not be empty; Draw returns before sorting when it
        // is.
        if (offsets[digit(from[0], pass)] == count) continue;
        std::uint32_t sum = 0;
        // Turns the counts into the start of each bucket: 2, 0, 3 becomes 0, 2, 2.
        for (std::uint32_t bucket = 0; bucket < kBuckets; ++bucket) sum += std::exchange(offsets[bucket], sum);
        // Going forwards keeps keys with equal digits in their order. The later passes rely on
        // this, or they would undo the earlier ones.
        for (std::size_t i = 0; i < count; ++i) to[offsets[digit(from[i], pass)]++] = from[i];
        std::swap(from, to);
    }
    // After an odd number of passes the sorted keys are in the scratch list and have to be copied
    // back.
    if (from != keys.data()) std::copy(from, from + count, keys.data());
}

// Twice the triangle's area, negative when the corners run clockwise with y up: (0,0), (0,1),
// (1,0) gives -1.
float SignedArea(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

Surface Surface::Of(const Material* material) {
    if (material == nullptr) return {};
    return {material->color(), material->shader(), material->GetFloat(FillAmountId())};
}

void SceneBatch::Begin(const Camera& camera, const Lighting& lighting) {
    lighting_ = lighting;
    cameraPosition_ = camera.viewPosition();
    const Quaternion rotation = camera.viewRotation();
    inverseRotation_ = Quaternion::Inverse(rotation);
    cameraForward_ = rotation * Vector3::forward;
    orthographic_ = camera.orthographic();
    // Half the height of the view in world units at depth 1: 1080 pixels at 540 pixels per unit
    // give 1. A perspective view multiplies it by the depth, an orthographic one uses it as it is.
    halfHeight_ = 0.5f * static_cast<float>(camera.pixelHeight()) / camera.PixelsPerUnitAt(1);
    aspect_ = camera.aspect();
    width_ = static_cast<float>(camera.pixelWidth());
    height_ = static_cast<float>(camera.pixelHeight());
    // Kept above zero because ToScreen divides by the depth in a perspective view; the near plane
    // tests rely on it.
    near_ = std::max(camera.nearClipPlane(), 1e-4f);
    far_ = std::max(camera.farClipPlane(), near_);
    toLight_ = lighting.toLight();
    triangles_.clear();
}

// Maps the view's extent from -1..1 to pixels. With halfHeight_ 1, a point at y = 1 and depth 2
// lands at (0.5 + 1) / 2 = 0.75 of the height. In perspective the point must not be behind the
// near plane.
Vector2 SceneBatch::ToScreen(const Vector3& view) const {
    const float halfHeight = orthographic_ ? halfHeight_ : halfHeight_ * view.z;
    return {(view.x / (halfHeight * aspect_) + 1) * 0.5f * width_, (view.y / halfHeight + 1) * 0.5f * height_};
}

float SceneBatch::PixelsPerUnitAt(float depth) const {
    // With 600 pixels and halfHeight_ 1, a unit at depth 3 covers 600 / 6 = 100 pixels.
    return height_ / (2 * (orthographic_ ? halfHeight_ : halfHeight_ * depth));
}

Vector3 SceneBatch::ToViewer(const Vector3& world) const {
    // An orthographic view looks in one direction from everywhere, so the position matters in
    // perspective only.
    return orthographic_ ? -cameraForward_ : (cameraPosition_ - world).normalized();
}

void SceneBatch::AddScreenTriangle(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c, float depth) {
    triangles_.push_back(ScreenTriangle{{a, b, c}, depth});
}

// Cuts a convex polygon at the near plane, projects it and passes it on as a fan of triangles. An
// empty polygon, such as the water part of a triangle above the level, ends at the allBeyond test,
// which then is still true.
void SceneBatch::AddViewPolygon(const ViewVertex* polygon, int count, bool cullBackFaces, int splits) {
    float distance[kMaxPolygon + 1];
    bool allBeyond = true;
    bool anyBehind = false;
    for (int i = 0; i < count; ++i) {
        distance[i] = polygon[i].view.z - near_;
        anyBehind = anyBehind || distance[i] < 0;
        allBeyond = allBeyond && polygon[i].view.z > far_;
    }
    // The far plane drops polygons that lie wholly beyond it; one that reaches across is drawn
    // whole.
    if (allBeyond) return;
    ViewVertex clipped[kMaxPolygon + 1];
    // Cutting has to come before projecting, as points at or behind the camera have no meaningful
    // screen position.
    if (anyBehind) {
        count = ClipPolygon(polygon, distance, count, clipped, [](const ViewVertex& a, const ViewVertex& b, float t) {
            return ViewVertex{Vector3::LerpUnclamped(a.view, b.view, t), Color::LerpUnclamped(a.color, b.color, t)};
        });
        polygon = clipped;
    }
    if (count < 3) return;
    PaintVertex screen[kMaxPolygon + 1];
    for (int i = 0; i < count; ++i) screen[i] = PaintVertex{ToScreen(polygon[i].view), polygon[i].color, {}};
    // Four corners give the triangles 0, 1, 2 and 0, 2, 3, which keep the polygon's winding.
    for (int i = 1; i + 1 < count; ++i) {
        const float area = SignedArea(screen[0].position, screen[i].position, screen[i + 1].position);
        // Front faces are clockwise on the screen (negative area with y up).
        if (area == 0 || (cullBackFaces && area > 0)) continue;
        AddSplitTriangle({polygon[0], polygon[i], polygon[i + 1]}, {screen[0], screen[i], screen[i + 1]}, splits);
    }
}

void SceneBatch::AddSplitTriangle(const std::array<ViewVertex, 3>& view, const std::array<PaintVertex, 3>& screen,
                                  int splits) {
    if (splits <= 0) {
        // The farthest corner stands for the whole triangle when sorting, which makes large
        // triangles paint early, under what stands on them.
        AddScreenTriangle(screen[0], screen[1], screen[2], std::max({view[0].view.z, view[1].view.z, view[2].view.z}));
        return;
    }
    // Cut in four at the edge middles (computed symmetrically, so that
    // neighbours split the same way get the same points).
    std::array<ViewVertex, 3> middle;
    std::array<PaintVertex, 3> middleScreen;
    // Middles are taken in view space and then projected, since in perspective the middle of an
    // edge is not the middle of its picture.
    for (int i = 0; i < 3; ++i) {
        const ViewVertex& a = view[i];
        const ViewVertex& b = view[(i + 1) % 3];
        middle[i] = {(a.view + b.view) * 0.5f, (a.color + b.color) * 0.5f};
        middleScreen[i] = {ToScreen(middle[i].view), middle[i].color, {}};
    }
    // Three corner pieces and the middle one, all wound like the whole, so the facing test made
    // before splitting still holds.
    AddSplitTriangle({view[0], middle[0], middle[2]}, {screen[0], middleScreen[0], middleScreen[2]}, splits - 1);
    AddSplitTriangle({middle[0], view[1], middle[1]}, {middleScreen[0], screen[1], middleScreen[1]}, splits - 1);
    AddSplitTriangle({middle[2], middle[1], view[2]}, {middleScreen[2], middleScreen[1], screen[2]}, splits - 1);
    AddSplitTriangle(middle, middleScreen, splits - 1);
}

// Reads meshView_ and meshScreen_, so AddMesh must have filled them for this mesh.
int SceneBatch::SplitsFor(const Mesh& mesh) const {
    // No edge between vertices in front of the near plane is longer than
    // the diagonal of their bounding box: a mesh small on the screen needs
    // no look at its edges.
    Vector2 low{INFINITY, INFINITY};
    Vector2 high{-INFINITY, -INFINITY};
    for (std::size_t i = 0; i < meshView_.size(); ++i) {
        if (meshView_[i].z < near_) continue;
        const Vector2& point = meshScreen_[i];
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    // The first test catches a mesh with no vertex in front of the near plane, where the box was
    // never set.
    if (!(high.x >= low.x) || (high - low).sqrMagnitude() <= kMaxEdgePixels * kMaxEdgePixels) return 0;
    float longestSquared = 0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        for (int i = 0; i < 3; ++i) {
            const int a = mesh.indices[t + i];
            const int b = mesh.indices[t + (i + 1) % 3];
            // An end behind the near plane has no screen position to measure.
            if (meshView_[a].z < near_ || meshView_[b].z < near_) continue;
            longestSquared = std::max(longestSquared, (meshScreen_[a] - meshScreen_[b]).sqrMagnitude());
        }
    }
    float longest = std::sqrt(longestSquared);
    int splits = 0;
    // A longest edge of 100 pixels goes to 50 and then 25, so two splits.
    while (splits < kMaxSplits && longest > kMaxEdgePixels) {
        longest /= 2;
        ++splits;
    }
    return splits;
}

void SceneBatch::AddMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const Surface& surface) {
    // The inverse transpose keeps normals perpendicular to their surface when the scale differs
    // between axes.
    const Matrix4x4 normalMatrix = localToWorld.inverse().transpose();
    const bool water = surface.shader == MaterialShader::Water;
    const std::size_t vertexCount = mesh.positions.size();
    meshView_.resize(vertexCount);
    meshScreen_.resize(vertexCount);
    meshWorld_.resize(vertexCount);
    meshColor_.resize(vertexCount);
    // Marks all colours as not computed. Lit meshes leave the shading to MeshColor, so vertices
    // used just by culled triangles cost none.
    meshShaded_.assign(vertexCount, 0);
    if (water) meshGlass_.resize(vertexCount);
    // Points into the mesh, so MeshColor may be used only while this mesh is alive and being
    // added.
    meshNormals_ = mesh.normals.data();
    meshNormalMatrix_ = normalMatrix;
    meshBaseColor_ = surface.color;
    for (std::size_t i = 0; i < vertexCount; ++i) {
        const Vector3 world = localToWorld.MultiplyPoint3x4(mesh.positions[i]);
        meshWorld_[i] = world;
        meshView_[i] = ToView(world);
        // The zero is a filler: SplitsFor and AddMeshTriangle check the depth before they read a
        // screen position.
        meshScreen_[i] = meshView_[i].z >= near_ ? ToScreen(meshView_[i]) : Vector2::zero;
        if (surface.shader == MaterialShader::Unlit) {
            meshColor_[i] = surface.color;
            meshShaded_[i] = 1;
        } else if (water) {
            // Water cuts its triangles at the surface: every corner counts.
            const Vector3 normal = normalMatrix.MultiplyVector(mesh.normals[i]).normalized();
            const Vector3 toViewer = ToViewer(world);
            meshColor_[i] = lighting_.Shade(surface.color, normal, toViewer, toLight_);
            meshGlass_[i] = lighting_.Shade(kGlass, normal, toViewer, toLight_);
            meshShaded_[i] = 1;
        }
    }
    // Triangles large on the screen are drawn in pieces, the same number for
    // the whole mesh, so that sorting by depth works on pieces small enough
    // not to cover what stands on them (a floor under objects).
    const int splits = SplitsFor(mesh);
    if (!water) {
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) AddMeshTriangle(&mesh.indices[t], splits);
        return;
    }
    const float fill = Mathf::Clamp01(surface.fillAmount);
    // The level is a local height, so the surface tilts with the object. Bounds from -1 to 1 and a
    // fill of 0.25 put it at -0.5.
    const float level = Mathf::Lerp(mesh.boundsMin.y, mesh.boundsMax.y, fill);
    // AddWaterTriangle collects the points of the cut here, so the last mesh's points must go
    // first.
    capLocal_.clear();
    capView_.clear();
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) AddWaterTriangle(mesh, &mesh.indices[t], level, splits);
    // An empty or full shape has no surface inside it, and an open one has no inside.
    if (mesh.closed && fill > 0 && fill < 1) {
        const Vector3 up = normalMatrix.MultiplyVector(Vector3::up).normalized();
        Vector3 center;
        for (const Vector3& view : capView_) center += view;
        if (!capView_.empty()) center /= static_cast<float>(capView_.size());
        // Turns the centre of the cut back from view to world space, because ToViewer expects a
        // world position. The whole cap gets one colour, shaded at this point.
        const Vector3 world = cameraPosition_ + Quaternion::Inverse(inverseRotation_) * center;
        AddWaterCap(lighting_.Shade(Brighten(surface.color, 1.15f, 0.05f), up, ToViewer(world)));
    }
}

const Color& SceneBatch::MeshColor(int vertex) {
    const auto i = static_cast<std::size_t>(vertex);
    // Vertices are shared between triangles, so the colour is computed at first use and kept for
    // the rest of the mesh.
    if (meshShaded_[i] == 0) {
        const Vector3 normal = meshNormalMatrix_.MultiplyVector(meshNormals_[i]).normalized();
        meshColor_[i] = lighting_.Shade(meshBaseColor_, normal, ToViewer(meshWorld_[i]), toLight_);
        meshShaded_[i] = 1;
    }
    return meshColor_[i];
}

void SceneBatch::AddMeshTriangle(const int* corners, int splits) {
    const Vector3& a = meshView_[corners[0]];
    const Vector3& b = meshView_[corners[1]];
    const Vector3& c = meshView_[corners[2]];
    if (a.z < near_ || b.z < near_ || c.z < near_) {
        // Cut at the near plane first.
        const ViewVertex triangle[3] = {{a, MeshColor(corners[0])}, {b, MeshColor(corners[1])},
                                        {c, MeshColor(corners[2])}};
        AddViewPolygon(triangle, 3, true, splits);
        return;
    }
    if (a.z > far_ && b.z > far_ && c.z > far_) return;
    const Vector2& sa = meshScreen_[corners[0]];
    const Vector2& sb = meshScreen_[corners[1]];
    const Vector2& sc = meshScreen_[corners[2]];
    // Front faces are clockwise on the screen (negative area with y up).
    const float area = SignedArea(sa, sb, sc);
    // Back faces and slivers leave before MeshColor is called, which saves their shading.
    if (area == 0 || area > 0) return;
    const PaintVertex pa{sa, MeshColor(corners[0]), {}};
    const PaintVertex pb{sb, MeshColor(corners[1]), {}};
    const PaintVertex pc{sc, MeshColor(corners[2]), {}};
    if (splits <= 0) {
        AddScreenTriangle(pa, pb, pc, std::max({a.z, b.z, c.z}));
        return;
    }
    AddSplitTriangle({ViewVertex{a, pa.color}, ViewVertex{b, pb.color}, ViewVertex{c, pc.color}}, {pa, pb, pc},
                     splits);
}

// Draws the part under the level in the water colour and the part over it as glass, and notes
// where the surface crosses. With corners at heights 0, 0, 1 and level 0.5 the water part is a
// quad and the glass part a triangle.
void SceneBatch::AddWaterTriangle(const Mesh& mesh, const int* corners, float level, int splits) {
    struct Corner {
        Vector3 local;
        Vector3 view;
        Color water;
        Color glass;
    };
    Corner triangle[3];
    float below[3];
    float above[3];
    for (int i = 0; i < 3; ++i) {
        const int index = corners[i];
        triangle[i] = {mesh.positions[index], meshView_[index], meshColor_[index], meshGlass_[index]};
        // Positive under the level. A corner exactly on it counts as inside for both parts.
        below[i] = level - triangle[i].local.y;
        above[i] = -below[i];
    }
    auto lerp = [](const Corner& a, const Corner& b, float t) {
        return Corner{Vector3::LerpUnclamped(a.local, b.local, t), Vector3::LerpUnclamped(a.view, b.view, t),
                      Color::LerpUnclamped(a.water, b.water, t), Color::LerpUnclamped(a.glass, b.glass, t)};
    };
    // Four corners are enough for a triangle cut by one plane.
    Corner part[4];
    ViewVertex polygon[4];
    int count = ClipPolygon(triangle, below, 3, part, lerp);
    for (int i = 0; i < count; ++i) polygon[i] = {part[i].view, part[i].water};
    AddViewPolygon(polygon, count, true, splits);
    count = ClipPolygon(triangle, above, 3, part, lerp);
    for (int i = 0; i < count; ++i) polygon[i] = {part[i].view, part[i].glass};
    AddViewPolygon(polygon, count, true, splits);
    // Where the water surface cuts this triangle.
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        // The same side test as in ClipPolygon, so points are noted just on edges that were cut:
        // two for each triangle the level crosses.
        if ((below[i] >= 0) == (below[j] >= 0)) continue;
        const Corner cut = lerp(triangle[i], triangle[j], below[i] / (below[i] - below[j]));
        capLocal_.push_back(cut.local);
        capView_.push_back(cut.view);
    }
}

// Sorts the points of the cut by angle around their centre and fills the outline as a fan. This
// suits a convex cross-section, which the closed built-in shapes have.
void SceneBatch::AddWaterCap(const Color& color) {
    const std::size_t count = capLocal_.size();
    if (count < 3) return;
    Vector3 centerLocal;
    Vector3 centerView;
    for (std::size_t i = 0; i < count; ++i) {
        centerLocal += capLocal_[i];
        centerView += capView_[i];
    }
    centerLocal /= static_cast<float>(count);
    centerView /= static_cast<float>(count);
    capAngle_.resize(count);
    capOrder_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        capAngle_[i] = std::atan2(capLocal_[i].z - centerLocal.z, capLocal_[i].x - centerLocal.x);
        capOrder_[i] = static_cast<std::uint32_t>(i);
    }
    std::sort(capOrder_.begin(), capOrder_.end(), [this](std::uint32_t a, std::uint32_t b) {
        // Neighbouring triangles note the same point on a shared edge, so equal angles are normal;
        // the index settles their order.
        return capAngle_[a] != capAngle_[b] ? capAngle_[a] < capAngle_[b] : a < b;
    });
    for (std::size_t i = 0; i < count; ++i) {
        const ViewVertex triangle[3] = {{centerView, color},
                                        {capView_[capOrder_[i]], color},
                                        {capView_[capOrder_[(i + 1) % count]], color}};
        // Not culled, so the surface shows from above and from below, whichever way the fan is
        // wound.
        AddViewPolygon(triangle, 3, false, 0);
    }
}

// Projects the points first, then widens the line on the screen, so that it faces the viewer from
// any side.
void SceneBatch::AddLine(std::span<const LinePoint> points, const LineStyle& style) {
    linePoints_.clear();
    for (const LinePoint& point : points) {
        const Vector3 view = ToView(point.position);
        if (view.z < near_ || view.z > far_) continue;
        const Vector2 screen = ToScreen(view);
        // Skips points within half a pixel of the last one kept (0.25 is 0.5 squared), as the
        // direction between them would be unreliable or zero.
        if (!linePoints_.empty() && (screen - linePoints_.back().position).sqrMagnitude() < 0.25f) continue;
        // At least half a pixel to each side keeps distant lines from vanishing.
        const float halfWidth = std::max(0.5f, 0.5f * point.width * PixelsPerUnitAt(view.z));
        linePoints_.push_back({screen, halfWidth, point.color, view.z});
    }
    const std::size_t count = linePoints_.size();
    if (count < 2) return;

    // Offset of each point to the left side of the line, mitred at joints.
    auto direction = [this](std::size_t from) {
        return (linePoints_[from + 1].position - linePoints_[from].position).normalized();
    };
    auto sideOf = [&](std::size_t i) {
        // The first and last points have one neighbour, whose direction serves for both sides.
        const Vector2 before = i > 0 ? direction(i - 1) : direction(i);
        const Vector2 after = i + 1 < count ? direction(i) : before;
        const Vector2 normalBefore = Vector2::Perpendicular(before);
        const Vector2 normalAfter = Vector2::Perpendicular(after);
        Vector2 miter = (normalBefore + normalAfter).normalized();
        // Where the line turns straight back, the two normals cancel out and leave no direction
        // between them.
        if (miter == Vector2::zero) miter = normalAfter;
        // Dividing by the cosine keeps the width even around a bend: a right angle gives 1 /
        // 0.707, about 1.41 times the half width. The limit of 0.5 caps the joint at twice the
        // half width, so sharp bends grow no long spikes.
        const float cosine = std::max(Vector2::Dot(miter, normalAfter), 0.5f);
        return miter * (linePoints_[i].halfWidth / cosine);
    };
    // Dark edges and a bright middle make a flat strip look like a round tube.
    auto edgeColor = [&](const Color& color) { return style.tube ? Brighten(color, 0.55f, 0) : color; };
    auto middleColor = [&](const Color& color) { return style.tube ? Brighten(color, 1.1f, 0.12f) : color; };

    Vector2 previousSide = sideOf(0);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const Vector2 nextSide = sideOf(i + 1);
        const ScreenPoint& a = linePoints_[i];
        const ScreenPoint& b = linePoints_[i + 1];
        const float depth = (a.depth + b.depth) / 2;
        const PaintVertex aLeft{a.position + previousSide, edgeColor(a.color), {}};
        const PaintVertex aRight{a.position - previousSide, edgeColor(a.color), {}};
        const PaintVertex bLeft{b.position + nextSide, edgeColor(b.color), {}};
        const PaintVertex bRight{b.position - nextSide, edgeColor(b.color), {}};
        // A tube needs vertices along its middle for the bright colour, so it takes four triangles
        // per segment instead of two.
        if (style.tube) {
            const PaintVertex aMiddle{a.position, middleColor(a.color), {}};
            const PaintVertex bMiddle{b.position, middleColor(b.color), {}};
            AddScreenTriangle(aLeft, aMiddle, bMiddle, depth);
            AddScreenTriangle(aLeft, bMiddle, bLeft, depth);
            AddScreenTriangle(aMiddle, aRight, bRight, depth);
            AddScreenTriangle(aMiddle, bRight, bMiddle, depth);
        } else {
            AddScreenTriangle(aLeft, aRight, bRight, depth);
            AddScreenTriangle(aLeft, bRight, bLeft, depth);
        }
        // The next segment starts with the very corners this one ended on, so no gap opens at the
        // joint.
        previousSide = nextSide;
    }
    if (!style.roundCaps) return;
    for (const std::size_t end : {std::size_t{0}, count - 1}) {
        const ScreenPoint& point = linePoints_[end];
        // The outward direction of this end.
        const Vector2 outward = end == 0 ? -direction(0) : direction(count - 2);
        // The half disc starts at this side, passes `ahead` at 90 degrees (step 3 of 6) and ends
        // on the opposite side.
        const Vector2 side = Vector2::Perpendicular(outward) * point.halfWidth;
        const Vector2 ahead = outward * point.halfWidth;
        const PaintVertex center{point.position, middleColor(point.color), {}};
        Vector2 previous = point.position + side;
        for (int step = 1; step <= kRoundSteps; ++step) {
            const float angle = Mathf::PI * static_cast<float>(step) / kRoundSteps;
            const Vector2 current = point.position + side * std::cos(angle) + ahead * std::sin(angle);
            AddScreenTriangle(center, {previous, edgeColor(point.color), {}}, {current, edgeColor(point.color), {}},
                              point.depth);
            previous = current;
        }
    }
}

void SceneBatch::AddSpot(const Vector3& world, float diameter, const Color& color) {
    const Vector3 view = ToView(world);
    if (view.z < near_ || view.z > far_) return;
    const Vector2 center = ToScreen(view);
    // The radius is at least half a pixel, so a far spot stays visible.
    const float radius = std::max(0.5f, 0.5f * diameter * PixelsPerUnitAt(view.z));
    Vector2 previous = center + Vector2{radius, 0};
    // The last side ends at the full turn, back where `previous` began, which closes the polygon.
    for (int side = 1; side <= kSpotSides; ++side) {
        const float angle = 2 * Mathf::PI * static_cast<float>(side) / kSpotSides;
        const Vector2 current = center + Vector2{std::cos(angle), std::sin(angle)} * radius;
        AddScreenTriangle({center, color, {}}, {previous, color, {}}, {current, color, {}}, view.z);
        previous = current;
    }
}

void SceneBatch::Draw(Painter& painter) {
    const std::size_t count = triangles_.size();
    if (count == 0) return;
    // Farthest first, ties in the order added: one integer key per triangle
    // (the depth's bits made to order as integers, inverted, then the
    // index) sorts much faster than comparing depths through the indices.
    order_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, &triangles_[i].depth, sizeof bits);
        // Positive floats order like their bits, so setting the top bit places them above the
        // negative ones, whose bits run backwards and are flipped. Depth 1 becomes 0xBF800000 and
        // depth 2 0xC0000000; inverted below, depth 2 has the smaller key and is painted first.
        const std::uint32_t ascending = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
        order_[i] = static_cast<std::uint64_t>(~ascending) << 32 | static_cast<std::uint32_t>(i);
    }
    SortByUpperHalves(order_, orderScratch_);
    paintVertices_.resize(count * 3);
    for (std::size_t i = 0; i < count; ++i) {
        // The cast drops the depth half of the key and leaves the triangle's index.
        const ScreenTriangle& triangle = triangles_[static_cast<std::uint32_t>(order_[i])];
        for (int corner = 0; corner < 3; ++corner) paintVertices_[i * 3 + corner] = triangle.vertices[corner];
    }
    // The indices simply count up, so the list is kept between frames and grows when a frame has
    // more triangles than any before.
    for (std::size_t i = paintIndices_.size(); i < count * 3; ++i) paintIndices_.push_back(static_cast<int>(i));
    // Runs of opaque and of translucent triangles go separately, so that the
    // painter blends only where it must.
    auto opaque = [this](std::size_t triangle) {
        const PaintVertex* v = &paintVertices_[triangle * 3];
        // One translucent corner is enough to make the whole triangle need blending.
        return v[0].color.a >= 1 && v[1].color.a >= 1 && v[2].color.a >= 1;
    };
    std::size_t start = 0;
    while (start < count) {
        const bool runOpaque = opaque(start);
        std::size_t end = start + 1;
        while (end < count && opaque(end) == runOpaque) ++end;
        // The vertex span starts at the run, so its indices start at 0 again and the front of the
        // shared list fits any run. Runs are painted in sorted order, which blending depends on.
        painter.FillTriangles(std::span<const PaintVertex>(&paintVertices_[start * 3], (end - start) * 3),
                              std::span<const int>(paintIndices_.data(), (end - start) * 3), nullptr);
        start = end;
    }
}

}  // namespace Engine
