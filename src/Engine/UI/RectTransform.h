#pragma once

#include "Engine/Core/Transform.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

// The transform of a UI object: a rectangle placed relative to its parent's
// rectangle by anchors (fractions of the parent's rectangle), a pivot
// (fraction of its own rectangle), an anchored position (the pivot's offset
// from the anchor point) and a size delta (the size beyond the anchors' span).
// Under a screen-space canvas the world position is in screen pixels (origin
// bottom left), so placing an element at a camera's screen point is setting
// its position. The local x and y follow the layout; setting the position
// moves the anchored position with it.
class RectTransform : public Transform {
public:
    RectTransform() = default;

    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const Vector2& anchor);
    void SetAnchorMax(const Vector2& anchor);
    void SetPivot(const Vector2& pivot);
    void SetAnchoredPosition(const Vector2& position);
    void SetSizeDelta(const Vector2& size);

    // The rectangle in the object's own space: its lower-left corner at
    // -pivot * size.
    Rect rect() const;
    // The four corners in world space (screen pixels under a canvas):
    // lower left, upper left, upper right, lower right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // Whether a point in world space (z ignored) lies inside the rectangle.
    bool ContainsWorldPoint(const Vector2& point) const;

    // Brings the local position of this rectangle and of every rectangle
    // below it in line with the layout (after a parent's size changed, or
    // after fields were written directly by content).
    void RefreshLayout();

    void OnValidate() override { RefreshLayout(); }

protected:
    void OnLocalPositionSet() override;
    void OnParentSet(bool worldPositionStays) override;

private:
    ENGINE_REFLECT(RectTransform)

    // The rectangle inside a parent rectangle of this size.
    Rect RectIn(const Vector2& parentSize) const;
    // The point the anchored position counts from, in the parent's space
    // (inside the parent's rectangle `parentArea`).
    Vector2 AnchorReference() const;
    Vector2 AnchorReferenceIn(const Rect& parentArea) const;
    // Places the local position from the layout.
    void ApplyAnchoredPosition();
    void PlaceFrom(const Vector2& anchorReference);
    // The children's layouts, inside this rectangle (`area`): the rectangle
    // is worked out once for all of them, and once per level below.
    void RefreshChildren();
    void RefreshChildrenIn(const Rect& area);
    // RefreshLayout inside a parent rectangle `parentArea`.
    void RefreshLayoutIn(const Rect& parentArea);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace Engine
