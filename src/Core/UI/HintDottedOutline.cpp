/*
 * Lays a UI rectangle along the line between two screen points by setting its width, its rotation
 * about z and its position.
 */
#include "Core/UI/HintDottedOutline.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Core::UI {

void HintDottedOutline::PlaceOutlineBetween(const Engine::Vector3& position0, const Engine::Vector3& position1) {
    // The reference cast throws std::bad_cast if the object has no RectTransform.
    auto& rect = dynamic_cast<Engine::RectTransform&>(transform());
    // The points are in screen pixels, the rectangle's size in canvas units.
    const Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>();
    const float pixelsPerUnit = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
    // At scale factor 2, points 200 pixels apart give 100 units, plus the default 80 makes 180.
    // The height is kept.
    rect.SetSizeDelta({(position0 - position1).magnitude() / pixelsPerUnit + _extraLength, rect.sizeDelta().y});
    const Engine::Vector3 angles = rect.eulerAngles();
    // For points (100, 100) and (0, 0) the angle is 45 degrees.
    const float z = Engine::Vector3::SignedAngle(Engine::Vector3::right, position0 - position1, Engine::Vector3::forward);
    rect.SetEulerAngles({angles.x, angles.y, z});
    rect.SetPosition((position0 + position1) / 2.0f);
}

}  // namespace Core::UI

ENGINE_REGISTER_TYPE(Core::UI::HintDottedOutline, "Core.UI.HintDottedOutline")
    .Base<Engine::ScriptedComponent>()
    .Field("_extraLength", &Core::UI::HintDottedOutline::_extraLength);
