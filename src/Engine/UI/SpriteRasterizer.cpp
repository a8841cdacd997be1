/*
 * Draws a shape by measuring, for each pixel centre, the signed distance to the shape's edge and
 * turning it into coverage. Boxes and dots are measured directly in pixels; the other shapes are
 * measured by UnitShape in the unit square, and the result is multiplied by the scale to become
 * pixels again. Simple distances are joined with Union and Subtract to build the icons.
 * RasterizeSprite then mixes fill and outline by their coverage and writes the rows from the top
 * down.
 */
#include "Engine/UI/SpriteRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Engine/Math/Color32.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

namespace {

// Signed distances: negative inside. Shapes other than the boxes are drawn in
// a unit square [-1, 1] x [-1, 1] (y up) fitted into the picture.

float Length(const Vector2& p) { return p.magnitude(); }

// The smaller distance wins, so a point inside either shape is inside the result.
float Union(float a, float b) { return std::min(a, b); }
// Negating a distance turns a shape inside out, so only points inside `from` and outside `cut`
// stay negative: -0.3 with a cut of -0.1 gives 0.1, which is outside.
float Subtract(float from, float cut) { return std::max(from, -cut); }

// Folds the point into one quadrant and measures from the centre of the corner's rounding. With
// half (10, 10) and radius 0, the point (13, 14) gives q = (3, 4) and a distance of 5, while the
// centre gives -10. The radius must not exceed the smaller half side.
float Box(const Vector2& p, const Vector2& half, float radius) {
    const Vector2 q(std::abs(p.x) - half.x + radius, std::abs(p.y) - half.y + radius);
    const Vector2 outside(std::max(q.x, 0.0f), std::max(q.y, 0.0f));
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Circle(const Vector2& p, const Vector2& centre, float radius) { return Length(p - centre) - radius; }

// A stroke from a to b with round ends.
float Capsule(const Vector2& p, const Vector2& a, const Vector2& b, float radius) {
    const Vector2 pa = p - a;
    const Vector2 ba = b - a;
    // The position of the nearest point along the stroke, from 0 at a to 1 at b; clamping it is
    // what makes the ends round. The tiny minimum avoids a division by zero when a equals b, which
    // then gives a disc.
    const float h = Mathf::Clamp01(Vector2::Dot(pa, ba) / std::max(Vector2::Dot(ba, ba), 1e-12f));
    return Length(pa - ba * h) - radius;
}

template <std::size_t N>
float Polyline(const Vector2& p, const std::array<Vector2, N>& points, float radius) {
    float d = 1e9f;
    // Consecutive points share a capsule end, so the corners of the line come out round. The line
    // is not closed.
    for (std::size_t i = 0; i + 1 < N; ++i) d = Union(d, Capsule(p, points[i], points[i + 1], radius));
    return d;
}

// A closed polygon (any winding).
template <class Points>
float Polygon(const Vector2& p, const Points& v) {
    const std::size_t n = v.size();
    // Squared distances are compared throughout, and the root is taken once at the end. The
    // polygon needs at least one corner, and neighbouring corners must differ because the edge's
    // squared length is a divisor below.
    float d = Vector2::Dot(p - v[0], p - v[0]);
    float sign = 1;
    for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vector2 e = v[j] - v[i];
        const Vector2 w = p - v[i];
        const Vector2 b = w - e * Mathf::Clamp01(Vector2::Dot(w, e) / Vector2::Dot(e, e));
        d = std::min(d, Vector2::Dot(b, b));
        // Tests whether a ray running right from p crosses this edge; each crossing flips the
        // sign, so an odd number means inside. One comparison includes equality and the other does
        // not, so a corner shared by two edges is not counted twice.
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

// A ring arc of `radius` from startDegrees counter-clockwise to endDegrees.
float Arc(const Vector2& p, float radius, float halfThickness, float startDegrees, float endDegrees) {
    float angle = std::atan2(p.y, p.x) * Mathf::Rad2Deg;
    // Brought into 0 to 360 so that it compares with the length of the sweep. For an arc from -45
    // to 45, a point at 30 degrees gives 75, within the sweep of 90; a point at 180 gives 225 and
    // is measured to the nearer end, which rounds the ends.
    float relative = angle - startDegrees;
    while (relative < 0) relative += 360;
    while (relative >= 360) relative -= 360;
    if (relative <= endDegrees - startDegrees) return std::abs(Length(p) - radius) - halfThickness;
    const Vector2 a(std::cos(startDegrees * Mathf::Deg2Rad) * radius, std::sin(startDegrees * Mathf::Deg2Rad) * radius);
    const Vector2 b(std::cos(endDegrees * Mathf::Deg2Rad) * radius, std::sin(endDegrees * Mathf::Deg2Rad) * radius);
    return std::min(Length(p - a), Length(p - b)) - halfThickness;
}

// Turns counter-clockwise for positive degrees, as y points up.
Vector2 Rotate(const Vector2& p, float degrees) {
    const float c = std::cos(degrees * Mathf::Deg2Rad);
    const float s = std::sin(degrees * Mathf::Deg2Rad);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

float Star(const Vector2& p, int points, float innerRatio) {
    std::array<Vector2, 64> corners{};
    // Two corners per point, outer and inner in turn. The clamp to 3 to 32 points keeps the count
    // within the 64 array entries.
    const int count = std::clamp(points, 3, 32) * 2;
    for (int i = 0; i < count; ++i) {
        // Starts at the top. Five points give ten corners 36 degrees apart: 90, 126, 162 and so
        // on.
        const float angle = 90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(count / 2);
        const float radius = (i % 2 == 0) ? 1.0f : innerRatio;
        corners[static_cast<std::size_t>(i)] =
            Vector2(std::cos(angle * Mathf::Deg2Rad) * radius, std::sin(angle * Mathf::Deg2Rad) * radius);
    }
    // Shows Polygon only the corners in use. The unused entries are all zero and would otherwise
    // add corners at the origin and edges of no length.
    struct View {
        const std::array<Vector2, 64>& points;
        std::size_t count;
        std::size_t size() const { return count; }
        const Vector2& operator[](std::size_t i) const { return points[i]; }
    };
    return Polygon(p, View{corners, static_cast<std::size_t>(count)});
}

float Finger(const Vector2& p) {
    // The top of this stroke, at y = 0.7, is also the centre of the ring that FingerTap adds, so
    // the two must move together.
    float d = Capsule(p, Vector2(0.0f, -0.1f), Vector2(0.0f, 0.7f), 0.2f);
    d = Union(d, Box(p - Vector2(0.12f, -0.5f), Vector2(0.48f, 0.42f), 0.18f));
    d = Union(d, Capsule(p, Vector2(-0.3f, -0.4f), Vector2(-0.62f, 0.0f), 0.16f));
    return d;
}

float Speaker(const Vector2& p) {
    // Static because this runs for each pixel, so the corners are built once.
    static const std::array<Vector2, 6> body{Vector2(-0.85f, -0.28f), Vector2(-0.45f, -0.28f), Vector2(0.0f, -0.7f),
                                             Vector2(0.0f, 0.7f),     Vector2(-0.45f, 0.28f), Vector2(-0.85f, 0.28f)};
    return Polygon(p, body);
}

float Phone(const Vector2& p) { return Box(p, Vector2(0.3f, 0.6f), 0.1f); }

float Gear(const Vector2& p) {
    constexpr int teeth = 8;
    constexpr float step = 360.0f / teeth;
    const float angle = std::atan2(p.y, p.x) * Mathf::Rad2Deg;
    // Turns the point back by the angle of its nearest tooth, so one box on the right stands for
    // all eight. A point at 100 degrees has its nearest tooth at 90 and is tested at 10.
    const float nearest = std::round(angle / step) * step;
    const Vector2 local = Rotate(p, -nearest);
    // The tooth reaches from 0.52 to 0.92 and so overlaps the disc of radius 0.62, leaving no gap
    // at its root.
    float d = Union(Circle(p, Vector2::zero, 0.62f), Box(local - Vector2(0.72f, 0), Vector2(0.2f, 0.15f), 0.04f));
    return Subtract(d, Circle(p, Vector2::zero, 0.26f));
}

// The distance in unit space for the fitted shapes.
float UnitShape(const SpriteRecipe& recipe, const Vector2& p, float stroke) {
    const float half = stroke / 2;
    switch (recipe.shape) {
    case SpriteShape::Circle: return Circle(p, Vector2::zero, 1);
    // The middle of the stroke lies half a stroke inside 1, so the outer edge stays at 1 for any
    // thickness up to 2: a stroke of 0.2 fills 0.8 to 1.
    case SpriteShape::Ring: return std::abs(Length(p) - (1 - half)) - half;
    case SpriteShape::Star: return Star(p, recipe.points, recipe.innerRatio);
    case SpriteShape::Arrow: {
        // Turning the point backwards turns the arrow forwards by the same angle. The shaft ends
        // at 0.15, just past the base of the head at 0.1, so the two join.
        const Vector2 q = Rotate(p, -recipe.rotation);
        static const std::array<Vector2, 3> head{Vector2(0.1f, -0.65f), Vector2(0.95f, 0), Vector2(0.1f, 0.65f)};
        return Union(Box(q - Vector2(-0.4f, 0), Vector2(0.55f, half), 0), Polygon(q, head));
    }
    case SpriteShape::Finger: return Finger(p);
    case SpriteShape::FingerTap:
        return Union(Finger(p), std::abs(Length(p - Vector2(0.0f, 0.7f)) - 0.32f) - half / 2);
    case SpriteShape::Check:
        return Polyline(p, std::array<Vector2, 3>{Vector2(-0.6f, 0.0f), Vector2(-0.15f, -0.45f), Vector2(0.65f, 0.5f)},
                        half);
    case SpriteShape::Cross:
        return Union(Capsule(p, Vector2(-0.6f, -0.6f), Vector2(0.6f, 0.6f), half),
                     Capsule(p, Vector2(-0.6f, 0.6f), Vector2(0.6f, -0.6f), half));
    case SpriteShape::Play: {
        static const std::array<Vector2, 3> triangle{Vector2(-0.45f, -0.7f), Vector2(0.75f, 0), Vector2(-0.45f, 0.7f)};
        return Polygon(p, triangle);
    }
    case SpriteShape::Restart: {
        // Leaves the upper right quarter open. The arc ends at (0.62, 0), where the head sits and
        // points up into the gap.
        const float ring = Arc(p, 0.62f, half, 90, 360);
        static const std::array<Vector2, 3> head{Vector2(0.62f - 0.32f, 0.05f), Vector2(0.62f + 0.32f, 0.05f),
                                                 Vector2(0.62f, 0.42f)};
        return Union(ring, Polygon(p, head));
    }
    case SpriteShape::Next:
        return Polyline(p, std::array<Vector2, 3>{Vector2(-0.3f, -0.6f), Vector2(0.3f, 0.0f), Vector2(-0.3f, 0.6f)},
                        half);
    case SpriteShape::SoundOn:
        return Union(Speaker(p), Union(Arc(p - Vector2(0.05f, 0), 0.4f, half / 1.5f, -45, 45),
                                       Arc(p - Vector2(0.05f, 0), 0.72f, half / 1.5f, -45, 45)));
    case SpriteShape::SoundOff:
        return Union(Speaker(p), Union(Capsule(p, Vector2(0.3f, -0.3f), Vector2(0.85f, 0.3f), half / 1.5f),
                                       Capsule(p, Vector2(0.3f, 0.3f), Vector2(0.85f, -0.3f), half / 1.5f)));
    case SpriteShape::VibrationOn: {
        float d = Phone(p);
        for (float side : {-1.0f, 1.0f}) {
            d = Union(d, Capsule(p, Vector2(0.5f * side, -0.35f), Vector2(0.5f * side, 0.35f), half / 1.5f));
            d = Union(d, Capsule(p, Vector2(0.72f * side, -0.2f), Vector2(0.72f * side, 0.2f), half / 1.5f));
        }
        return d;
    }
    case SpriteShape::VibrationOff:
        // First cuts a wide slot through the phone, then draws a thinner stroke in it, so the
        // stroke stands clear of the body. With half = 0.15 the slot reaches 0.225 to each side
        // and the stroke 0.1.
        return Union(Subtract(Phone(p), Capsule(p, Vector2(-0.8f, -0.8f), Vector2(0.8f, 0.8f), half * 1.5f)),
                     Capsule(p, Vector2(-0.8f, -0.8f), Vector2(0.8f, 0.8f), half / 1.5f));
    case SpriteShape::Gear: return Gear(p);
    case SpriteShape::Hint:
        return Union(Circle(p, Vector2(0, 0.22f), 0.55f), Box(p - Vector2(0, -0.55f), Vector2(0.24f, 0.22f), 0.06f));
    case SpriteShape::Coin:
        // Cuts a thin circular groove around radius 0.72; with half = 0.1 it runs from 0.67 to
        // 0.77.
        return Subtract(Circle(p, Vector2::zero, 1), std::abs(Length(p) - 0.72f) - half / 2);
    case SpriteShape::Box:
    case SpriteShape::RoundedBox:
    case SpriteShape::Dots: break;
    }
    // RasterizeSprite measures these three shapes itself. A distance of one unit is at least half
    // a pixel outside, so a shape that ended here would draw nothing.
    return 1;
}

// The distance in pixels to the nearest dot of a row of dots as tall as the
// picture, spaced by two diameters and centred in its width.
float Dots(const Vector2& fromCentre, const Vector2& centre) {
    const float radius = centre.y;
    const float spacing = 4 * radius;
    // A 64 by 8 picture has radius 4 and spacing 16, so it gets 4 dots, centred at -24, -8, 8 and
    // 24. A picture too narrow for one spacing still gets one dot.
    const int count = std::max(1, static_cast<int>(2 * centre.x / spacing));
    const float first = -spacing * static_cast<float>(count - 1) / 2;
    // The clamp makes pixels beyond the row measure to the first or last dot. The dots are drawn
    // one pixel smaller in radius to leave room for smoothing.
    const int nearest = std::clamp(static_cast<int>(std::round((fromCentre.x - first) / spacing)), 0, count - 1);
    return Length(fromCentre - Vector2(first + spacing * static_cast<float>(nearest), 0)) - (radius - 1);
}

// A ramp one pixel wide across the edge: -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0. It holds only
// for distances in pixels.
float Coverage(float distanceInPixels) { return Mathf::Clamp01(0.5f - distanceInPixels); }

}  // namespace

Image2D RasterizeSprite(const SpriteRecipe& recipe, const Color& fill, const Color& outline, float outlineWidth) {
    // Checked before the resize below, where a negative size would convert to a huge unsigned one.
    if (recipe.width < 1 || recipe.height < 1 || recipe.width > 2048 || recipe.height > 2048) {
        throw std::invalid_argument("a sprite's size must be 1 to 2048 pixels, not " + std::to_string(recipe.width) +
                                    "x" + std::to_string(recipe.height));
    }
    Image2D image;
    image.width = recipe.width;
    image.height = recipe.height;
    image.pixels.resize(static_cast<std::size_t>(recipe.width) * static_cast<std::size_t>(recipe.height));

    const Vector2 centre(recipe.width / 2.0f, recipe.height / 2.0f);
    // Pixels per unit of the fitted shapes, one pixel kept free for smoothing.
    const float scale = std::max(std::min(recipe.width, recipe.height) / 2.0f - 1.0f, 0.5f);
    // Converts the thickness to unit space. A 64 by 64 picture has scale 31, so 8 pixels become
    // about 0.26, and scaling the distance back restores 8 pixels.
    const float stroke = std::max(recipe.thickness, 0.0f) / scale;
    const bool boxed = recipe.shape == SpriteShape::Box || recipe.shape == SpriteShape::RoundedBox;
    // Limited to half the shorter side, as Box requires; at that limit the short ends become half
    // circles.
    const float radius = recipe.shape == SpriteShape::RoundedBox
                             ? Mathf::Clamp(recipe.cornerRadius, 0.0f, std::min(centre.x, centre.y))
                             : 0.0f;
    const float band = std::max(outlineWidth, 0.0f);

    for (int row = 0; row < recipe.height; ++row) {
        for (int column = 0; column < recipe.width; ++column) {
            // Pixel centre with y up from the bottom edge.
            const Vector2 pixel(column + 0.5f, recipe.height - row - 0.5f);
            const Vector2 fromCentre = pixel - centre;
            const float distance = boxed ? Box(fromCentre, centre, radius)
                                   : recipe.shape == SpriteShape::Dots
                                       ? Dots(fromCentre, centre)
                                       : UnitShape(recipe, fromCentre * (1.0f / scale), stroke) * scale;
            const float total = Coverage(distance);
            // Adding the band shrinks the shape, so the outline lies within the edge and does not
            // enlarge the picture. With a band of 2, a distance of -1 gives total 1 and inner 0,
            // all outline; -3 gives inner 1, all fill.
            const float inner = band > 0 ? Coverage(distance + band) : total;
            const float fillWeight = fill.a * inner;
            const float outlineWeight = outline.a * (total - inner);
            const float alpha = fillWeight + outlineWeight;
            Color pixelColor = Color::clear;
            // Dividing by alpha keeps the colour at full strength and leaves the fading to alpha
            // alone: an edge pixel half covered by opaque white is white with alpha 0.5. The test
            // avoids dividing by zero.
            if (alpha > 0) {
                pixelColor = Color((fill.r * fillWeight + outline.r * outlineWeight) / alpha,
                                   (fill.g * fillWeight + outline.g * outlineWeight) / alpha,
                                   (fill.b * fillWeight + outline.b * outlineWeight) / alpha, alpha);
            }
            image.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(recipe.width) +
                         static_cast<std::size_t>(column)] = Color32(pixelColor);
        }
    }
    return image;
}

}  // namespace Engine
