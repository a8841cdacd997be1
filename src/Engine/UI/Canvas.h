#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Reflection/Reflect.h"
#include "Engine/Rendering/Painter.h"
#include "Engine/UI/UIMesh.h"

namespace Engine {

class Graphic;
class RectTransform;

// A screen-space overlay canvas: the root of a UI tree drawn over the 3D
// scene. It sizes its RectTransform to the screen divided by the scale factor
// (from a CanvasScaler on the same object, else 1) and scales it by that
// factor, so world positions below it are screen pixels. Its graphics draw in
// hierarchy order; canvases draw by sortingOrder (higher on top). A canvas
// below another canvas is part of that canvas's tree.
class Canvas : public Behaviour, public OverlayDrawer {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    // The factor from canvas units to screen pixels.
    float scaleFactor() const;
    bool isRootCanvas() const { return registered_; }
    RectTransform* rectTransform() const;

    // Fits the canvas to the screen and refreshes the layout below it. The
    // canvas does this before it draws and the event system before it
    // hit-tests; call it after changing the screen when positions are read
    // in the same frame.
    void UpdateLayout();
    // The front-most raycast-target graphic under a point in screen pixels,
    // or nullptr.
    Graphic* Raycast(const Vector2& screenPoint) const;

    int OverlayOrder() const override { return sortingOrder_; }
    void DrawOverlay(Painter& painter) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(Canvas)

    int sortingOrder_ = 0;
    bool registered_ = false;
    UIMesh mesh_;
};

}  // namespace Engine
