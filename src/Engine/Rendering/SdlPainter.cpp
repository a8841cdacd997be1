/*
 * Paints coloured or image-filled triangles and text through an SDL renderer, or straight into the
 * pixels of a target surface when one was given. Positions come in with y up from the bottom and
 * are scaled and flipped to SDL's top-left pixels. Triangle fills are first tried as an upright
 * rectangle, which has cheaper paths, and fall back to general triangles. The background clear is
 * put off: ClearBeforeDrawing notes it, BeforeDrawing carries it out ahead of the first drawing or
 * drops it when that drawing hides the whole target, and EndFrame settles it for a frame that drew
 * nothing. Direct pixel writes are preceded by a flush, so they land on top of what SDL had queued
 * earlier.
 */
#include "Engine/Rendering/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "Engine/Math/Color32.h"
#include "Engine/Rendering/ImageBlit.h"
#include "Engine/Rendering/TriangleRasterizer.h"

namespace Engine {
namespace {

SDL_Color ToSdl(const Color& color) {
    const Color32 bytes(color);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

// The default takes the left-aligned values. The vertical part of the alignment is handled apart,
// by RowOf.
TextCache::LineAlignment LineAlignmentOf(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::UpperCenter:
    case TextAlignment::MiddleCenter:
    case TextAlignment::LowerCenter: return TextCache::LineAlignment::Center;
    case TextAlignment::UpperRight:
    case TextAlignment::MiddleRight:
    case TextAlignment::LowerRight: return TextCache::LineAlignment::Right;
    default: return TextCache::LineAlignment::Left;
    }
}

// Exact comparison, without tolerance: colours that differ by a hair count as different, which
// costs a cached gradient or a fast path but draws nothing wrong.
bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Half the cross product of two edges, made positive so that either winding gives the same area.
// For (0,0), (4,0), (0,3) it is 12 / 2 = 6.
float TriangleArea(const Vector2& a, const Vector2& b, const Vector2& c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

// 0 top, 1 middle, 2 bottom.
int RowOf(TextAlignment alignment) { return static_cast<int>(alignment) / 3; }

}  // namespace

// The target may be null, and then everything goes through the renderer. When given, it must be
// the surface the renderer draws on, since both write to the same picture. The scale is pixels per
// unit, kept as a float because it multiplies positions.
SdlPainter::SdlPainter(SDL_Renderer* renderer, int width, int height, int scale, SDL_Surface* target)
    : renderer_(renderer),
      target_(target),
      width_(width),
      height_(height),
      scale_(static_cast<float>(scale)),
      textures_(renderer),
      texts_(renderer) {}

void SdlPainter::FillTriangles(std::span<const PaintVertex> vertices, std::span<const int> indices,
                               const Image2D* image) {
    if (vertices.empty() || indices.size() < 3) return;
    const auto count = static_cast<int>(vertices.size());
    // Checked before anything else, because both the rectangle test and the rasterizer index the
    // vertices unchecked.
    for (const int index : indices) {
        if (index < 0 || index >= count) return;  // a bad index list draws nothing rather than reading astray
    }
    // Comes before BeforeDrawing: a recognised rectangle settles the pending clear itself, knowing
    // whether it covers the target. When it declines, nothing has been drawn and the clear is
    // still pending.
    if (TryFillRectangle(vertices, indices, image)) return;
    BeforeDrawing();
    if (image == nullptr && target_ != nullptr) {
        RasterizeTriangles(vertices, indices);
        return;
    }
    vertices_.resize(vertices.size());
    const auto height = static_cast<float>(height_);
    bool opaque = true;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const PaintVertex& v = vertices[i];
        // Subtracting from the height turns y up into y down: with height 600 and scale 2, y = 100
        // becomes (600 - 100) * 2 = 1000.
        vertices_[i] = SDL_Vertex{{v.position.x * scale_, (height - v.position.y) * scale_}, ToSdl(v.color),
                                  {v.uv.x, v.uv.y}};
        // One vertex below full alpha makes the whole call blend, since alpha is interpolated
        // across its triangles.
        opaque = opaque && vertices_[i].color.a == 255;
    }
    SDL_Texture* texture = image != nullptr ? textures_.Get(*image) : nullptr;
    // Blending costs the software renderer dearly; opaque shapes do without.
    SDL_SetRenderDrawBlendMode(renderer_, opaque && texture == nullptr ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Indices left over after the last whole triangle are dropped: 8 indices pass 6.
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), count, indices.data(),
                       static_cast<int>(indices.size() - indices.size() % 3));
}

void SdlPainter::RasterizeTriangles(std::span<const PaintVertex> vertices, std::span<const int> indices) {
    // SDL may still hold queued commands. Run later, they would paint over the pixels written
    // here.
    SDL_RenderFlush(renderer_);
    detail::TriangleRasterizer raster(static_cast<std::uint8_t*>(target_->pixels), target_->pitch, target_->w,
                                      target_->h);
    const auto height = static_cast<float>(height_);
    // Channels clamped to 0..255 but not rounded: the rasterizer rounds
    // each pixel once.
    auto channel = [](float value) { return std::clamp(value * 255.0f, 0.0f, 255.0f); };
    auto corner = [&](int index) {
        const PaintVertex& v = vertices[static_cast<std::size_t>(index)];
        return detail::RasterVertex{v.position.x * scale_, (height - v.position.y) * scale_, channel(v.color.r),
                                    channel(v.color.g), channel(v.color.b), channel(v.color.a)};
    };
    // The bound ignores a trailing incomplete triangle, as the SDL path does.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        raster.Fill(corner(indices[i]), corner(indices[i + 1]), corner(indices[i + 2]));
    }
}

// Returns true when the call has been dealt with, even if no texture could be had and nothing was
// drawn, and false when the caller must fill the triangles itself. All the false returns come
// before the pending clear is touched.
bool SdlPainter::TryFillRectangle(std::span<const PaintVertex> vertices, std::span<const int> indices,
                                  const Image2D* image) {
    if (vertices.size() != 4 || indices.size() != 6) return false;
    const Color& color = vertices[0].color;
    float left = vertices[0].position.x;
    float right = left;
    float bottom = vertices[0].position.y;
    float top = bottom;
    bool uniform = true;
    for (const PaintVertex& v : vertices) {
        uniform = uniform && SameColor(v.color, color);
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        bottom = std::min(bottom, v.position.y);
        top = std::max(top, v.position.y);
    }
    // Declines a flat shape. Written as a negation so that a NaN in the first vertex, which would
    // stay in the bounds, fails too.
    if (!(right > left && top > bottom)) return false;
    // Every corner on the rectangle's corners, the whole image across it
    // upright (u along x, v down y), and the two triangles covering it.
    for (const PaintVertex& v : vertices) {
        // Exact comparison is enough: the bounds were copied from these same vertices. A rotated
        // quad has a corner that matches neither side and is declined.
        const bool atLeft = v.position.x == left;
        const bool atBottom = v.position.y == bottom;
        if (!atLeft && v.position.x != right) return false;
        if (!atBottom && v.position.y != top) return false;
        // Differing colours are accepted just for a fully opaque shape without an image, which the
        // gradient path can then paint without blending.
        if (!uniform && (image != nullptr || v.color.a < 1)) return false;
        if (image != nullptr && (v.uv.x != (atLeft ? 0.0f : 1.0f) || v.uv.y != (atBottom ? 1.0f : 0.0f))) return false;
    }
    // Three different corners span half the rectangle, a triangle with a repeated corner nothing.
    // For 10 by 4 units, 20 + 20 matches the area of 40, while one degenerate triangle leaves 20
    // and is declined. The tolerance absorbs float rounding.
    const float covered = TriangleArea(vertices[indices[0]].position, vertices[indices[1]].position,
                                       vertices[indices[2]].position) +
                          TriangleArea(vertices[indices[3]].position, vertices[indices[4]].position,
                                       vertices[indices[5]].position);
    const float area = (right - left) * (top - bottom);
    if (std::fabs(covered - area) > area * 1e-4f) return false;

    const SDL_FRect target{left * scale_, (static_cast<float>(height_) - top) * scale_, (right - left) * scale_,
                           (top - bottom) * scale_};
    if (!uniform) {
        const Color* bottomColor = nullptr;
        const Color* topColor = nullptr;
        for (const PaintVertex& v : vertices) {
            // A reference to the pointer for this vertex's edge, so the assignment below fills in
            // that edge's colour. Two colours on one edge mean the gradient is not purely
            // vertical, and the shape is declined. Both pointers end up set, since top and bottom
            // were each taken from a vertex.
            const Color*& side = v.position.y == bottom ? bottomColor : topColor;
            if (side != nullptr && !SameColor(*side, v.color)) return false;
            side = &v.color;
        }
        // One gradient row per pixel of height, so 119.6 pixels give 120 rows. A sliver that
        // rounds to 0 still gets one.
        const int rows = std::max(1, static_cast<int>(std::lround(target.h)));
        const Image2D& gradient = Gradient(*bottomColor, *topColor, rows);
        BeforeDrawing(CoversTarget(target));
        if (target_ != nullptr) {
            // Straight into memory, a row of one colour at a time.
            SDL_RenderFlush(renderer_);
            detail::BlitImage(static_cast<std::uint8_t*>(target_->pixels), target_->pitch, target_->w, target_->h,
                              gradient, {target.x, target.y, target.w, target.h}, Color32(255, 255, 255, 255), true);
            return true;
        }
        SDL_Texture* texture = textures_.Get(gradient);
        if (texture == nullptr) return true;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_RenderCopyF(renderer_, texture, nullptr, &target);
        return true;
    }
    const SDL_Color tint = ToSdl(color);
    // Leaving out the clear needs an opaque plain colour. An image may have see-through pixels
    // that show the background.
    BeforeDrawing(image == nullptr && tint.a == 255 && CoversTarget(target));
    if (image == nullptr) {
        SDL_SetRenderDrawBlendMode(renderer_, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(renderer_, &target);
        return true;
    }
    if (target_ != nullptr) {
        // Straight into memory: no texture is needed, so none is made (nor
        // made again for an image that comes back after a while).
        const auto pixelCount = static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height);
        // The pixel list must match the stated size, or the blit would read past its end: a 4 by 4
        // image needs 16 entries. A mismatch counts as handled and draws nothing.
        if (image->width <= 0 || image->height <= 0 || image->pixels.size() != pixelCount) return true;
        SDL_RenderFlush(renderer_);
        detail::BlitImage(static_cast<std::uint8_t*>(target_->pixels), target_->pitch, target_->w, target_->h, *image,
                          {target.x, target.y, target.w, target.h}, Color32(color), image->Opaque() && tint.a == 255);
        return true;
    }
    // The cache also knows whether the image is opaque.
    bool opaque = false;
    SDL_Texture* texture = textures_.Get(*image, &opaque);
    if (texture == nullptr) return true;
    // Blend mode and tints stay with an SDL texture between draws, so all are set again here
    // rather than inherited from the last use of the same image.
    SDL_SetTextureBlendMode(texture, opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
    return true;
}

// Keeps one gradient, one pixel wide, and rebuilds it when the row count or a colour changes. The
// returned reference is to that shared image, so a later call with other values overwrites it.
const Image2D& SdlPainter::Gradient(const Color& bottom, const Color& top, int rows) {
    if (gradient_.height == rows && SameColor(gradientBottom_, bottom) &&
        SameColor(gradientTop_, top)) {
        return gradient_;
    }
    gradient_.width = 1;
    gradient_.height = rows;
    gradient_.pixels.resize(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        // Row 0 is the top; each row takes the colour at its middle.
        const float t = (static_cast<float>(row) + 0.5f) / static_cast<float>(rows);
        gradient_.pixels[static_cast<std::size_t>(row)] = Color32(Color::Lerp(top, bottom, t));
    }
    gradientBottom_ = bottom;
    gradientTop_ = top;
    // The same image object is refilled in place, so the version is what tells its new content
    // from the old.
    ++gradient_.version;
    return gradient_;
}

int SdlPainter::PixelSize(float fontSize) const {
    return std::max(1, static_cast<int>(std::lround(fontSize * scale_)));
}

void SdlPainter::DrawText(std::string_view text, const Rect& rect, float fontSize, TextAlignment alignment,
                          const Color& color) {
    if (text.empty() || fontSize <= 0 || color.a <= 0) return;
    // Rounded down so the text is not offered more pixels than the rectangle has: a width of 50.7
    // at scale 2 gives 101.
    const int wrap = rect.width > 0 ? static_cast<int>(std::floor(rect.width * scale_)) : 0;
    const int pixelSize = PixelSize(fontSize);
    // The text's top-left corner in target pixels, top-left origin.
    auto corner = [&](int textWidth, int textHeight) {
        const float left = rect.x * scale_;
        const float top = (static_cast<float>(height_) - rect.yMax()) * scale_;
        const float boxWidth = rect.width * scale_;
        const float boxHeight = rect.height * scale_;
        float x = left;
        switch (LineAlignmentOf(alignment)) {
        // Text wider than its box gets a negative offset and sticks out equally on both sides: 140
        // pixels in a box of 100 start 20 to the left.
        case TextCache::LineAlignment::Center: x = left + (boxWidth - static_cast<float>(textWidth)) / 2; break;
        case TextCache::LineAlignment::Right: x = left + boxWidth - static_cast<float>(textWidth); break;
        case TextCache::LineAlignment::Left: break;
        }
        const int row = RowOf(alignment);
        const auto height = static_cast<float>(textHeight);
        const float y = row == 0 ? top : row == 1 ? top + (boxHeight - height) / 2 : top + boxHeight - height;
        return SDL_Point{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
    };
    const Color32 tint(color);
    BeforeDrawing();
    // Text is composed from cached glyphs (in memory, or as the glyphs'
    // textures): a changing text is not rendered again.
    if (const GlyphCache* line = texts_.Glyphs(text, pixelSize, wrap, LineAlignmentOf(alignment))) {
        const SDL_Point at = corner(line->width(), line->height());
        // One flush before the loop is enough, because with a target surface the loop queues no
        // SDL drawing.
        if (target_ != nullptr) SDL_RenderFlush(renderer_);
        for (const GlyphCache::PlacedGlyph& glyph : line->glyphs()) {
            const SDL_Rect place{at.x + glyph.x, at.y + glyph.y, glyph.image->width, glyph.image->height};
            if (target_ != nullptr) {
                detail::BlitImage(static_cast<std::uint8_t*>(target_->pixels), target_->pitch, target_->w, target_->h,
                                  *glyph.image,
                                  {static_cast<float>(place.x), static_cast<float>(place.y),
                                   static_cast<float>(place.w), static_cast<float>(place.h)},
                                  tint, false);
                continue;
            }
            SDL_Texture* texture = textures_.Get(*glyph.image);
            if (texture == nullptr) continue;
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(texture, tint.a);
            SDL_RenderCopy(renderer_, texture, nullptr, &place);
        }
        return;
    }
    // Reached when no glyph layout was available: the whole text is then drawn as a single
    // texture, placed by the same corner rule.
    const TextCache::Text rendered = texts_.Get(text, pixelSize, wrap, LineAlignmentOf(alignment));
    if (rendered.texture == nullptr) return;
    const SDL_Point at = corner(rendered.width, rendered.height);
    SDL_SetTextureColorMod(rendered.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(rendered.texture, tint.a);
    const SDL_Rect target{at.x, at.y, rendered.width, rendered.height};
    SDL_RenderCopy(renderer_, rendered.texture, nullptr, &target);
}

// Measured in whole pixels at the drawn size, then divided back into units: 84 pixels at scale 2
// report 42.
Vector2 SdlPainter::MeasureText(std::string_view text, float fontSize) {
    if (fontSize <= 0) return Vector2::zero;
    return texts_.Measure(text, PixelSize(fontSize)) / scale_;
}

// Draws nothing yet. A second call before any drawing just replaces the colour.
void SdlPainter::ClearBeforeDrawing(Color32 background) {
    clear_ = background;
    clearPending_ = true;
}

// The flag is dropped first, so the clear happens at most once per request and later drawings
// return at once. It must run before a drawing is issued, or the clear would wipe that drawing
// out.
void SdlPainter::BeforeDrawing(bool coversTarget) {
    if (!clearPending_) return;
    clearPending_ = false;
    if (coversTarget) return;
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
    SDL_RenderClear(renderer_);
}

// For 800 by 600 units at scale 2, the rectangle must start at or before 0,0 and reach 1600,1200.
// There is no tolerance: falling short by a fraction merely costs a clear.
bool SdlPainter::CoversTarget(const SDL_FRect& rect) const {
    return rect.x <= 0 && rect.y <= 0 && rect.x + rect.w >= static_cast<float>(width_) * scale_ &&
           rect.y + rect.h >= static_cast<float>(height_) * scale_;
}

void SdlPainter::EndFrame() {
    // A frame without drawings still has its clear pending, and would otherwise keep showing the
    // previous picture.
    BeforeDrawing();
    textures_.EndFrame();
    texts_.EndFrame();
}

}  // namespace Engine
