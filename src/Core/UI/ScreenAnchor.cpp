/*
 * Projects a world position to the screen and moves the element there if it is not there already.
 */
#include "Core/UI/ScreenAnchor.h"

#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Camera.h"

namespace Core::UI {

void PlaceAtScreenPointOf(Engine::Transform& element, const Engine::Camera& camera, const Engine::Vector3& world,
                          const Engine::Vector3& offset) {
    const Engine::Vector3 screen = camera.WorldToScreenPoint(world);
    // The projected z is dropped, so the element's z comes from the offset alone.
    const Engine::Vector3 position = Engine::Vector3{screen.x, screen.y, 0.0f} + offset;
    if (position != element.position()) element.SetPosition(position);
}

}  // namespace Core::UI
