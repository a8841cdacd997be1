#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Rect.h"
#include "Engine/Reflection/Reflect.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Sprite.h"

namespace Engine {

enum class ImageType {
    Simple,  // the whole sprite over the rectangle
    Filled,  // a part of it, by fillAmount and fillMethod
};

enum class FillMethod {
    Horizontal,  // fillOrigin 0 from the left, 1 from the right
    Vertical,    // fillOrigin 0 from the bottom, 1 from the top
    Radial360,   // fillOrigin 0 bottom, 1 right, 2 top, 3 left; turning by fillClockwise
};

// A UI picture: the sprite (or, without one, a plain rectangle) tinted by
// the colour.
class Image : public Graphic {
public:
    Sprite* sprite() const { return sprite_.get(); }
    void SetSprite(Sprite* sprite) { sprite_.Reset(sprite); }
    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // How much of a filled image shows, 0 to 1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // Shrinks the drawn picture to the sprite's proportions inside the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    void Draw(Painter& painter, float alpha, UIMesh& mesh) override;

private:
    ENGINE_REFLECT(Image)

    // The drawn area in the object's own space.
    Rect DrawnRect() const;

    Ref<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace Engine
