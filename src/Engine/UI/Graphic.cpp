/*
 * Holds what drawable UI elements share: finding their rectangle, testing a point against it and
 * mixing the drawing colour. A missing RectTransform is logged on waking but not fatal, since
 * HitTest then simply reports no hit.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Graphic::Awake() {
    if (rectTransform() == nullptr) {
        Log::Error(GetType().Name() + " needs a RectTransform on its object (made with a \"rect\" in content)", this);
    }
}

bool Graphic::HitTest(const Vector2& screenPoint) const {
    const RectTransform* rect = rectTransform();
    return rect != nullptr && rect->ContainsWorldPoint(screenPoint);
}

// Both alphas multiply: colour alpha 0.8, tint alpha 0.5 and group alpha 0.5 give 0.2.
Color Graphic::DrawColor(float alpha) const {
    Color drawn = color_ * tint_;
    drawn.a *= alpha;
    return drawn;
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::Graphic, "Engine.Graphic")
    .Base<Engine::Behaviour>()
    .Field("color", &Engine::Graphic::color_)
    .Field("raycastTarget", &Engine::Graphic::raycastTarget_);
