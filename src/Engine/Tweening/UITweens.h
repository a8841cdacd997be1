#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Tweening/Tween.h"

namespace Engine {
class Graphic;
class RectTransform;
}  // namespace Engine

// Tweens of UI elements. Each ends quietly once its element is absent.
namespace Engine::Tweening {

// The rectangle's anchored position, in UI units (not snapped to whole pixels).
Tween AnchoredPositionTo(RectTransform& rect, const Vector2& anchoredPosition, float duration);
// The graphic's colour, alpha included.
Tween ColorTo(Graphic& graphic, const Color& color, float duration);
// The graphic's alpha only; red, green and blue stay free for others to change.
Tween FadeTo(Graphic& graphic, float alpha, float duration);

}  // namespace Engine::Tweening
