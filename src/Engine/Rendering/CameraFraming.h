#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {

class Camera;

// Keeps a world rectangle in full view of the camera on its object, whatever
// the screen's shape. The rectangle lies across the camera's view (centred on
// `center`, `size` along the camera's right and up); the camera keeps its
// rotation and field of view (perspective) and is moved back, or its
// orthographic size is set, so that the rectangle fits the screen's safe area
// less the margins (fractions of the safe area's height above and below, of
// its width at each side), centred in what remains. A wide screen shows more
// on the sides, a tall one more above and below; the rectangle is never cut.
// It frames on creation and again whenever the screen or its safe area changes.
class CameraFraming : public Behaviour {
public:
    const Vector3& center() const { return center_; }
    const Vector2& size() const { return size_; }
    void SetArea(const Vector3& center, const Vector2& size);
    void SetMargins(float top, float bottom, float side);

    // The part of the screen, in pixels, that the rectangle is fitted into.
    Rect TargetRegion() const;
    // Places the camera now.
    void Frame();

    void Awake() override;
    void Update() override;
    void OnValidate() override;

private:
    ENGINE_REFLECT(CameraFraming)

    Vector3 center_;
    Vector2 size_{14, 16};
    float topMargin_ = 0;
    float bottomMargin_ = 0;
    float sideMargin_ = 0;
    // The screen the camera was last framed for.
    int framedWidth_ = 0;
    int framedHeight_ = 0;
    Rect framedSafeArea_;
};

}  // namespace Engine
