/*
 * Builds the triangles of a picture and hands them to the painter with the sprite's texture. Draw
 * settles the visible amount and the drawn rectangle, then emits either one quad, for a whole
 * image or a straight fill, or a fan of triangles for a radial fill. Points are worked out in the
 * object's own space, and the Emitter turns them into world positions and texture coordinates as
 * it adds them to the caller's scratch mesh.
 */
#include "Engine/UI/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/UIMesh.h"

namespace Engine {

namespace {

// Adds vertices for points of the drawn rectangle (own space) with texture
// coordinates from their place in it.
class Emitter {
public:
    Emitter(UIMesh& mesh, const Matrix4x4& toWorld, const Rect& area, const Color& color)
        : mesh_(mesh), toWorld_(toWorld), area_(area), color_(color) {}

    // Texture coordinates are measured against the whole drawn area, not the part being emitted,
    // so a partial fill crops the picture instead of squeezing it. The v axis is flipped: the
    // bottom edge gets 1 and the top edge 0. An area without width or height gets 0 rather than a
    // division by zero.
    int Add(const Vector2& local) {
        const Vector3 world = toWorld_.MultiplyPoint3x4(Vector3(local.x, local.y, 0));
        const float u = area_.width != 0 ? (local.x - area_.x) / area_.width : 0;
        const float v = area_.height != 0 ? 1 - (local.y - area_.y) / area_.height : 0;
        return mesh_.AddVertex(PaintVertex{Vector2(world.x, world.y), color_, Vector2(u, v)});
    }

    // The corners go lower left, upper left, upper right, lower right, and the two triangles share
    // the diagonal from a to c.
    void AddQuad(const Rect& part) {
        const int a = Add(Vector2(part.xMin(), part.yMin()));
        const int b = Add(Vector2(part.xMin(), part.yMax()));
        const int c = Add(Vector2(part.xMax(), part.yMax()));
        const int d = Add(Vector2(part.xMax(), part.yMin()));
        mesh_.AddTriangle(a, b, c);
        mesh_.AddTriangle(a, c, d);
    }

private:
    UIMesh& mesh_;
    const Matrix4x4& toWorld_;
    Rect area_;
    Color color_;
};

// Where a ray from the rectangle's centre at `radians` leaves it.
Vector2 EdgePoint(const Rect& area, float radians) {
    const Vector2 direction(std::cos(radians), std::sin(radians));
    const float halfWidth = area.width / 2;
    const float halfHeight = area.height / 2;
    float distance = 1e30f;
    if (std::abs(direction.x) > 1e-7f) distance = std::min(distance, halfWidth / std::abs(direction.x));
    if (std::abs(direction.y) > 1e-7f) distance = std::min(distance, halfHeight / std::abs(direction.y));
    return area.center() + direction * distance;
}

// A pie of the rectangle: from the origin side's middle, sweeping
// `amount` of a full turn.
void AddRadial(Emitter& emitter, UIMesh& mesh, const Rect& area, float amount, int origin, bool clockwise) {
    constexpr float turn = 2 * Mathf::PI;
    // Bottom, right, top and left, in the order of fillOrigin; the clamp below keeps other values
    // inside the table.
    static constexpr std::array<float, 4> originAngles{-Mathf::PI / 2, 0, Mathf::PI / 2, Mathf::PI};
    const float start = originAngles[static_cast<std::size_t>(std::clamp(origin, 0, 3))];
    const float sweep = amount * turn;
    const float direction = clockwise ? -1.0f : 1.0f;

    // The corners passed on the way, by how far along the sweep they lie.
    std::array<float, 4> cornerSteps{};
    int corners = 0;
    const Vector2 halfSize(area.width / 2, area.height / 2);
    // Each corner inside the sweep needs its own vertex, or the triangle across it would cut the
    // corner off. For a square filled clockwise from the bottom by 0.5, the sweep is 180 degrees;
    // the lower left corner lies at 45 and the upper left at 135, while the right-hand ones, at
    // 225 and 315, are left out.
    for (const Vector2 sign : {Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
        const float angle = std::atan2(sign.y * halfSize.y, sign.x * halfSize.x);
        float along = std::fmod(direction * (angle - start), turn);
        // fmod keeps the sign of its first argument, so negative results are brought into the
        // range of one turn.
        if (along < 0) along += turn;
        if (!(along > 0 && along < sweep)) continue;
        // Insertion sort: the corners are visited in a fixed order, but the fan needs them in the
        // order the sweep passes them.
        int at = corners++;
        for (; at > 0 && cornerSteps[static_cast<std::size_t>(at - 1)] > along; --at) {
            cornerSteps[static_cast<std::size_t>(at)] = cornerSteps[static_cast<std::size_t>(at - 1)];
        }
        cornerSteps[static_cast<std::size_t>(at)] = along;
    }

    const int centre = emitter.Add(area.center());
    int previous = emitter.Add(EdgePoint(area, start));
    // One round more than there are corners: the last one closes the pie at the end of the sweep.
    for (int i = 0; i <= corners; ++i) {
        const float along = i < corners ? cornerSteps[static_cast<std::size_t>(i)] : sweep;
        const int next = emitter.Add(EdgePoint(area, start + direction * along));
        mesh.AddTriangle(centre, previous, next);
        previous = next;
    }
}

}  // namespace

// Content can write the field without passing here, which is why Draw clamps again.
void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

// Needs a RectTransform; Draw checks for one before calling. With preserveAspect, one side shrinks
// and the space left over is divided by the pivot, so the pivot stays at the same fraction of the
// smaller area. A 200 by 100 sprite in a 100 by 100 rectangle with pivot 0.5 gets height 50, and y
// moves from -50 to -25.
Rect Image::DrawnRect() const {
    const RectTransform* rect = rectTransform();
    Rect area = rect->rect();
    const Sprite* picture = sprite_.get();
    if (!preserveAspect_ || picture == nullptr || picture->size().y <= 0 || area.height <= 0) return area;
    const Vector2 pivot = rect->pivot();
    const float spriteRatio = picture->size().x / picture->size().y;
    const float rectRatio = area.width / area.height;
    if (spriteRatio > rectRatio) {
        const float height = area.width / spriteRatio;
        area.y += (area.height - height) * pivot.y;
        area.height = height;
    } else {
        const float width = area.height * spriteRatio;
        area.x += (area.width - width) * pivot.x;
        area.width = width;
    }
    return area;
}

void Image::Draw(Painter& painter, float alpha, UIMesh& mesh) {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    const Color drawn = DrawColor(alpha);
    if (drawn.a <= 0) return;
    // The fill settings count only for the Filled type; a Simple image is drawn whole whatever
    // fillAmount says.
    const float amount = type_ == ImageType::Filled ? Mathf::Clamp01(fillAmount_) : 1.0f;
    if (amount <= 0) return;

    const Rect area = DrawnRect();
    const Matrix4x4 toWorld = rect->localToWorldMatrix();
    // The scratch mesh may still hold another graphic's triangles.
    mesh.Clear();
    Emitter emitter(mesh, toWorld, area, drawn);
    // A full fill is the same quad for every method, so AddRadial only sees amounts below 1.
    if (amount >= 1) {
        emitter.AddQuad(area);
    } else if (fillMethod_ == FillMethod::Horizontal) {
        // With width 200 and amount 0.25 the strip is 50 wide, starting at the left edge, or at
        // xMax - 50 for origin 1. Any origin other than 1 counts as left here, and as bottom in
        // the vertical case.
        const float width = area.width * amount;
        emitter.AddQuad(fillOrigin_ == 1 ? Rect(area.xMax() - width, area.y, width, area.height)
                                         : Rect(area.x, area.y, width, area.height));
    } else if (fillMethod_ == FillMethod::Vertical) {
        const float height = area.height * amount;
        emitter.AddQuad(fillOrigin_ == 1 ? Rect(area.x, area.yMax() - height, area.width, height)
                                         : Rect(area.x, area.y, area.width, height));
    } else {
        AddRadial(emitter, mesh, area, amount, fillOrigin_, fillClockwise_);
    }
    Sprite* picture = sprite_.get();
    painter.FillTriangles(mesh.vertices, mesh.indices, picture ? &picture->texture() : nullptr);
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::ImageType, "Engine.ImageType")
    .Value("Simple", Engine::ImageType::Simple)
    .Value("Filled", Engine::ImageType::Filled);

ENGINE_REGISTER_TYPE(Engine::FillMethod, "Engine.FillMethod")
    .Value("Horizontal", Engine::FillMethod::Horizontal)
    .Value("Vertical", Engine::FillMethod::Vertical)
    .Value("Radial360", Engine::FillMethod::Radial360);

ENGINE_REGISTER_TYPE(Engine::Image, "Engine.Image")
    .Base<Engine::Graphic>()
    .Field("sprite", &Engine::Image::sprite_)
    .Field("type", &Engine::Image::type_)
    .Field("fillMethod", &Engine::Image::fillMethod_)
    .Field("fillAmount", &Engine::Image::fillAmount_)
    .Field("fillOrigin", &Engine::Image::fillOrigin_)
    .Field("fillClockwise", &Engine::Image::fillClockwise_)
    .Field("preserveAspect", &Engine::Image::preserveAspect_);
