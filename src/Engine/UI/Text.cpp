/*
 * Draws a string by giving the painter the element's world rectangle, a scaled font size, the
 * alignment and the final colour. Draw returns early when there is nothing to show, and leaves its
 * mesh argument unused because the painter lays out the text itself.
 */
#include "Engine/UI/Text.h"

#include <algorithm>
#include <cmath>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

void Text::SetText(std::string_view text) {
    if (text_ != text) text_.assign(text);
}

void Text::Draw(Painter& painter, float alpha, UIMesh&) {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr || text_.empty()) return;
    const Color drawn = DrawColor(alpha);
    if (drawn.a <= 0) return;
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // The painter takes an upright rectangle, so the four corners are reduced to their bounds. A
    // rotated element gets the larger box around it, and its text stays upright.
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& corner : corners) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    // A font size of 14 at a vertical scale of 2 is drawn at 28. The absolute value keeps the size
    // positive when the element is mirrored.
    const float size = fontSize_ * std::abs(rect->lossyScale().y);
    if (size <= 0) return;
    painter.DrawText(text_, Rect::MinMaxRect(xMin, yMin, xMax, yMax), size, alignment_, drawn);
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::TextAlignment, "Engine.TextAlignment")
    .Value("UpperLeft", Engine::TextAlignment::UpperLeft)
    .Value("UpperCenter", Engine::TextAlignment::UpperCenter)
    .Value("UpperRight", Engine::TextAlignment::UpperRight)
    .Value("MiddleLeft", Engine::TextAlignment::MiddleLeft)
    .Value("MiddleCenter", Engine::TextAlignment::MiddleCenter)
    .Value("MiddleRight", Engine::TextAlignment::MiddleRight)
    .Value("LowerLeft", Engine::TextAlignment::LowerLeft)
    .Value("LowerCenter", Engine::TextAlignment::LowerCenter)
    .Value("LowerRight", Engine::TextAlignment::LowerRight);

ENGINE_REGISTER_TYPE(Engine::Text, "Engine.Text")
    .Base<Engine::Graphic>()
    .Field("text", &Engine::Text::text_)
    .Field("fontSize", &Engine::Text::fontSize_)
    .Field("alignment", &Engine::Text::alignment_);
