/*
 * Keeps a UI rectangle's local position in step with its anchors, pivot, size delta and anchored
 * position. Layout runs downwards: a change places this rectangle first, then hands its area to
 * the child rectangles, which do the same for theirs. When the position or parent is set from
 * outside, the calculation can run backwards and derive the anchored position from the local one.
 * Sizes are not stored but worked out from the parent's on request.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Reflection/TypeOf.h"

namespace Engine {

namespace {

// The registry's cast: a table read, where a dynamic_cast compares names.
RectTransform* AsRect(Transform* transform) { return static_cast<RectTransform*>(TypeOf<RectTransform>().Cast(transform)); }

}  // namespace

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    anchorMin_ = anchor;
    RefreshLayout();
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
    anchorMax_ = anchor;
    RefreshLayout();
}

void RectTransform::SetPivot(const Vector2& pivot) {
    pivot_ = pivot;
    RefreshLayout();
}

void RectTransform::SetSizeDelta(const Vector2& size) {
    sizeDelta_ = size;
    RefreshLayout();
}

// Moving changes neither the size nor the pivot, so the children's layouts still hold and are not
// refreshed, unlike in the other setters.
void RectTransform::SetAnchoredPosition(const Vector2& position) {
    anchoredPosition_ = position;
    ApplyAnchoredPosition();
}

// Climbs through the parents on each call. A parent without a RectTransform counts as size zero,
// leaving just the size delta.
Rect RectTransform::rect() const {
    const RectTransform* parentRect = AsRect(parent());
    return RectIn(parentRect ? parentRect->rect().size() : Vector2::zero);
}

// In a 400 by 200 parent, anchors (0, 0) to (1, 0.5) with size delta (-20, 10) give a size of 380
// by 110; pivot 0.5 puts the lower-left corner at (-190, -55).
Rect RectTransform::RectIn(const Vector2& parentSize) const {
    const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(Vector2(-pivot_.x * size.x, -pivot_.y * size.y), size);
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parentRect = AsRect(parent());
    return parentRect == nullptr ? Vector2::zero : AnchorReferenceIn(parentRect->rect());
}

// The pivot picks the point between the two anchors. With a parent area from x -200, 400 wide,
// anchors 0 to 1 and pivot 0.25, the reference is x = -100.
Vector2 RectTransform::AnchorReferenceIn(const Rect& parentArea) const {
    const Vector2 anchor(anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                         anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y);
    return parentArea.position() + Vector2::Scale(parentArea.size(), anchor);
}

void RectTransform::ApplyAnchoredPosition() { PlaceFrom(AnchorReference()); }

void RectTransform::PlaceFrom(const Vector2& anchorReference) {
    const Vector2 placed = anchorReference + anchoredPosition_;
    const Vector3& local = localPosition();
    // Skips the store when nothing moved. Callers still go on to the children, since the size may
    // have changed even so.
    if (local.x == placed.x && local.y == placed.y) return;
    StoreLocalPosition(Vector3(placed.x, placed.y, local.z));
}

void RectTransform::RefreshChildren() {
    if (!children().empty()) RefreshChildrenIn(rect());
}

void RectTransform::RefreshChildrenIn(const Rect& area) {
    for (Transform* child : children()) {
        // Children with a plain transform are passed over together with all below them; a
        // rectangle under one takes no size from this area.
        if (RectTransform* rectChild = AsRect(child)) rectChild->RefreshLayoutIn(area);
    }
}

void RectTransform::RefreshLayout() {
    ApplyAnchoredPosition();
    RefreshChildren();
}

void RectTransform::RefreshLayoutIn(const Rect& parentArea) {
    PlaceFrom(AnchorReferenceIn(parentArea));
    RefreshChildrenIn(RectIn(parentArea.size()));
}

// The reverse of PlaceFrom: with the reference at (-100, 0), a local position of (-70, 5) gives an
// anchored position of (30, 5).
void RectTransform::OnLocalPositionSet() {
    anchoredPosition_ = Vector2(localPosition()) - AnchorReference();
}

void RectTransform::OnParentSet(bool worldPositionStays) {
    // Either the position is kept and the anchored position recomputed, or the other way round.
    // The children are refreshed in both cases, because a new parent can change this rectangle's
    // size.
    if (worldPositionStays) {
        OnLocalPositionSet();
        RefreshChildren();
    } else {
        RefreshLayout();
    }
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const Rect area = rect();
    const Matrix4x4 toWorld = localToWorldMatrix();
    corners[0] = toWorld.MultiplyPoint3x4(Vector3(area.xMin(), area.yMin(), 0));
    corners[1] = toWorld.MultiplyPoint3x4(Vector3(area.xMin(), area.yMax(), 0));
    corners[2] = toWorld.MultiplyPoint3x4(Vector3(area.xMax(), area.yMax(), 0));
    corners[3] = toWorld.MultiplyPoint3x4(Vector3(area.xMax(), area.yMin(), 0));
}

bool RectTransform::ContainsWorldPoint(const Vector2& point) const {
    // Using the object's own z puts the point in the plane of an untilted rectangle before going
    // to local space. Points exactly on an edge count as inside.
    const Vector3 local = InverseTransformPoint(Vector3(point.x, point.y, position().z));
    const Rect area = rect();
    return local.x >= area.xMin() && local.x <= area.xMax() && local.y >= area.yMin() && local.y <= area.yMax();
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::RectTransform, "Engine.RectTransform")
    .Base<Engine::Transform>()
    .Field("anchorMin", &Engine::RectTransform::anchorMin_)
    .Field("anchorMax", &Engine::RectTransform::anchorMax_)
    .Field("anchoredPosition", &Engine::RectTransform::anchoredPosition_)
    .Field("sizeDelta", &Engine::RectTransform::sizeDelta_)
    .Field("pivot", &Engine::RectTransform::pivot_);
