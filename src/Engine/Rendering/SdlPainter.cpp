#include "Engine/Rendering/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "Engine/Math/Color32.h"

namespace Engine {
namespace {

SDL_Color ToSdl(const Color& color) {
    const Color32 bytes(color);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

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

// 0 top, 1 middle, 2 bottom.
int RowOf(TextAlignment alignment) { return static_cast<int>(alignment) / 3; }

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, int width, int height, int scale)
    : renderer_(renderer),
      width_(width),
      height_(height),
      scale_(static_cast<float>(scale)),
      textures_(renderer),
      texts_(renderer) {}

void SdlPainter::FillTriangles(std::span<const PaintVertex> vertices, std::span<const int> indices,
                               const Image2D* image) {
    if (vertices.empty() || indices.size() < 3) return;
    const auto count = static_cast<int>(vertices.size());
    for (const int index : indices) {
        if (index < 0 || index >= count) return;  // a bad index list draws nothing rather than reading astray
    }
    vertices_.resize(vertices.size());
    const auto height = static_cast<float>(height_);
    bool opaque = true;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const PaintVertex& v = vertices[i];
        vertices_[i] = SDL_Vertex{{v.position.x * scale_, (height - v.position.y) * scale_}, ToSdl(v.color),
                                  {v.uv.x, v.uv.y}};
        opaque = opaque && vertices_[i].color.a == 255;
    }
    SDL_Texture* texture = image != nullptr ? textures_.Get(*image) : nullptr;
    // Blending costs the software renderer dearly; opaque shapes do without.
    SDL_SetRenderDrawBlendMode(renderer_, opaque && texture == nullptr ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), count, indices.data(),
                       static_cast<int>(indices.size() - indices.size() % 3));
}

int SdlPainter::PixelSize(float fontSize) const {
    return std::max(1, static_cast<int>(std::lround(fontSize * scale_)));
}

void SdlPainter::DrawText(std::string_view text, const Rect& rect, float fontSize, TextAlignment alignment,
                          const Color& color) {
    if (text.empty() || fontSize <= 0 || color.a <= 0) return;
    const int wrap = rect.width > 0 ? static_cast<int>(std::floor(rect.width * scale_)) : 0;
    const TextCache::Text rendered = texts_.Get(text, PixelSize(fontSize), wrap, LineAlignmentOf(alignment));
    if (rendered.texture == nullptr) return;
    // The rectangle in target pixels, top-left origin.
    const float left = rect.x * scale_;
    const float top = (static_cast<float>(height_) - rect.yMax()) * scale_;
    const float boxWidth = rect.width * scale_;
    const float boxHeight = rect.height * scale_;
    const auto textWidth = static_cast<float>(rendered.width);
    const auto textHeight = static_cast<float>(rendered.height);
    float x = left;
    switch (LineAlignmentOf(alignment)) {
    case TextCache::LineAlignment::Center: x = left + (boxWidth - textWidth) / 2; break;
    case TextCache::LineAlignment::Right: x = left + boxWidth - textWidth; break;
    case TextCache::LineAlignment::Left: break;
    }
    const int row = RowOf(alignment);
    const float y = row == 0 ? top : row == 1 ? top + (boxHeight - textHeight) / 2 : top + boxHeight - textHeight;
    const Color32 tint(color);
    SDL_SetTextureColorMod(rendered.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(rendered.texture, tint.a);
    const SDL_Rect target{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), rendered.width,
                          rendered.height};
    SDL_RenderCopy(renderer_, rendered.texture, nullptr, &target);
}

Vector2 SdlPainter::MeasureText(std::string_view text, float fontSize) {
    if (fontSize <= 0) return Vector2::zero;
    return texts_.Measure(text, PixelSize(fontSize)) / scale_;
}

void SdlPainter::EndFrame() {
    textures_.EndFrame();
    texts_.EndFrame();
}

}  // namespace Engine
