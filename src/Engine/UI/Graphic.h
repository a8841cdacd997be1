#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {

class Painter;
class RectTransform;
struct UIMesh;

// A visible UI element (image, text) on an object with a RectTransform.
// Canvases draw graphics in hierarchy order (later siblings over earlier
// ones) and the event system hit-tests those that are raycast targets, front
// to back. A raycast target catches the pointer even when fully transparent.
class Graphic : public Behaviour {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // Replaces the alpha of the colour, keeping red, green and blue.
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // A multiplier on top of the colour, set by a button's colour transition
    // so that it never fights what code or tweens do with the colour.
    const Color& tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }

    // The object's RectTransform, or nullptr when it has a plain transform
    // (then the graphic neither draws nor catches the pointer).
    RectTransform* rectTransform() const;

    // Draws the graphic; `alpha` is the product of the opacity groups above
    // it. `mesh` is scratch space.
    virtual void Draw(Painter& painter, float alpha, UIMesh& mesh) = 0;
    // Whether a point in screen pixels falls on the graphic.
    virtual bool HitTest(const Vector2& screenPoint) const;

    void Awake() override;

protected:
    // The colour to draw with: colour times tint, alpha times `alpha`.
    Color DrawColor(float alpha) const;

private:
    ENGINE_REFLECT(Graphic)

    Color color_ = Color::white;
    bool raycastTarget_ = true;
    Color tint_ = Color::white;
};

}  // namespace Engine
