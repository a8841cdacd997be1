/*
 * Runs a screen-space UI tree: it registers the root canvas, fits it to the screen, draws its
 * graphics and finds the one under a point. OnEnable adds the canvas to CanvasRegistry and
 * Overlays and sets registered_; while that is false, UpdateLayout and Raycast do nothing. Drawing
 * and raycasting walk the hierarchy in the same order, an object's own graphics before its
 * children, so both agree on which graphic is in front.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Overlays.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasRegistry.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"

namespace Engine {

namespace {

// Starts at the parent, so a canvas does not find itself. A disabled canvas higher up does not
// count.
bool HasCanvasAbove(const Transform& transform) {
    for (const Transform* at = transform.parent(); at != nullptr; at = at->parent()) {
        for (const auto& component : at->sceneObject().components()) {
            if (auto* canvas = dynamic_cast<const Canvas*>(component.get()); canvas && canvas->isActiveAndEnabled()) {
                return true;
            }
        }
    }
    return false;
}

// alpha is passed by value, so a group's factor reaches its own object and everything below but
// not its siblings. A group of 0.5 with one of 0.4 beneath it draws the inner graphics at 0.2.
void DrawTree(const Transform& node, float alpha, Painter& painter, UIMesh& mesh) {
    const SceneObject& object = node.sceneObject();
    if (!object.activeInHierarchy()) return;
    // The groups are multiplied in before the first graphic draws, so the order of components on
    // the object does not affect opacity.
    for (const auto& component : object.components()) {
        if (auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->isActiveAndEnabled()) {
            alpha *= Mathf::Clamp01(group->alpha());
        }
    }
    // Factors are clamped to at most 1 and at least 0, so nothing below could become visible again
    // and the whole branch is skipped.
    if (alpha <= 0) return;
    for (const auto& component : object.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->isActiveAndEnabled()) {
            graphic->Draw(painter, alpha, mesh);
        }
    }
    for (const Transform* child : node.children()) DrawTree(*child, alpha, painter, mesh);
}

// Walks in drawing order, so the last graphic hit is the front-most one.
void RaycastTree(const Transform& node, const Vector2& point, Graphic*& hit) {
    const SceneObject& object = node.sceneObject();
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        if (auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            group && group->isActiveAndEnabled() && !group->blocksRaycasts()) {
            // Leaves the whole subtree, so a group further down that blocks raycasts cannot bring
            // its graphics back. A hit found earlier in the walk stands.
            return;
        }
    }
    for (const auto& component : object.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get());
            graphic && graphic->isActiveAndEnabled() && graphic->raycastTarget() && graphic->HitTest(point)) {
            hit = graphic;
        }
    }
    for (const Transform* child : node.children()) RaycastTree(*child, point, hit);
}

}  // namespace

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Canvas::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    if (!registered_) {
        sortingOrder_ = order;
        return;
    }
    // CanvasRegistry places a canvas by its order at the moment it is added, so the order must
    // change between removal and adding. Among canvases of equal order this one then comes last,
    // which is the front.
    OnDisable();
    sortingOrder_ = order;
    OnEnable();
}

float Canvas::scaleFactor() const {
    for (const auto& component : sceneObject().components()) {
        if (auto* scaler = dynamic_cast<const CanvasScaler*>(component.get()); scaler && scaler->isActiveAndEnabled()) {
            return scaler->ComputeScaleFactor(
                Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
        }
    }
    return 1;
}

void Canvas::UpdateLayout() {
    RectTransform* rect = rectTransform();
    if (rect == nullptr || !registered_) return;
    const float scale = scaleFactor();
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // Each property is written only if it differs, so a repeated call on an unchanged screen sets
    // nothing on the root.
    if (rect->anchorMin() != Vector2::zero) rect->SetAnchorMin(Vector2::zero);
    if (rect->anchorMax() != Vector2::zero) rect->SetAnchorMax(Vector2::zero);
    if (rect->pivot() != Vector2(0.5f, 0.5f)) rect->SetPivot(Vector2(0.5f, 0.5f));
    const Vector3 scaled(scale, scale, scale);
    if (rect->localScale() != scaled) rect->SetLocalScale(scaled);
    if (rect->rotation() != Quaternion::identity) rect->SetRotation(Quaternion::identity);
    // With the pivot in the middle, half the screen size puts the lower corner at the origin: 1920
    // by 1080 gives (960, 540).
    const Vector3 centre(screen.x / 2, screen.y / 2, 0);
    if (rect->position() != centre) rect->SetPosition(centre);
    // Undoes the scale set above: 1920 by 1080 at scale 2 gives 960 by 540 units, which the scale
    // turns back into the full screen.
    const Vector2 size(screen.x / scale, screen.y / scale);
    if (rect->sizeDelta() != size) rect->SetSizeDelta(size);
    // Runs even when the root kept its values, and after them, so that the layout below starts
    // from the new size.
    rect->RefreshLayout();
}

Graphic* Canvas::Raycast(const Vector2& screenPoint) const {
    if (!registered_) return nullptr;
    Graphic* hit = nullptr;
    RaycastTree(transform(), screenPoint, hit);
    return hit;
}

void Canvas::DrawOverlay(Painter& painter) {
    // Fits the tree first, so that a changed screen size shows in the same draw.
    UpdateLayout();
    DrawTree(transform(), 1, painter, mesh_);
}

void Canvas::OnEnable() {
    // A canvas under an enabled one is drawn by that canvas's walk; registering it as well would
    // draw its graphics twice.
    if (registered_ || HasCanvasAbove(transform())) return;
    if (rectTransform() == nullptr) {
        Log::Error("Canvas needs a RectTransform on its object (made with a \"rect\" in content)", this);
        return;
    }
    // Must be set before UpdateLayout below, which returns at once for an unregistered canvas.
    registered_ = true;
    Runtime& runtime = Current();
    runtime.GetSubsystem<CanvasRegistry>().Add(*this);
    runtime.GetSubsystem<Overlays>().Add(*this);
    UpdateLayout();
}

void Canvas::OnDisable() {
    // Nested canvases and those without a RectTransform never registered, so they have nothing to
    // remove.
    if (!registered_) return;
    registered_ = false;
    Runtime& runtime = Current();
    runtime.GetSubsystem<CanvasRegistry>().Remove(*this);
    runtime.GetSubsystem<Overlays>().Remove(*this);
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::Canvas, "Engine.Canvas")
    .Base<Engine::Behaviour>()
    .Field("sortingOrder", &Engine::Canvas::sortingOrder_)
    .ExecutionOrder(-30000)
    .DisallowMultiple();
