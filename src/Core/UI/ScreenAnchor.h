#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Core::UI {

// Puts a HUD element at the camera's screen point of a world position plus
// a pixel offset. It writes the element's position only when that point has
// moved (a resized window, a moved camera), so calling it every frame keeps
// world-anchored counters in place and touches nothing in a steady frame.
void PlaceAtScreenPointOf(Engine::Transform& element, const Engine::Camera& camera, const Engine::Vector3& world,
                          const Engine::Vector3& offset = {});

}  // namespace Core::UI
