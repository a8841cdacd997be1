/*
 * Declares the pointer component that holds the current input state, the ray cast settings and
 * references to the objects it drives. The three pointer handlers share the state and the hit
 * buffer, and a press, its drags and its release are expected in that order.
 */
#pragma once

#include <array>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Reflection/Reflect.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine {
class Camera;
}

namespace Core::BallHandling {
class BallSpawnerActivator;
}

namespace Core::Rubber {
class RubberSliceCollider;
class RubbersManipulator;
}  // namespace Core::Rubber

namespace Core::UI {

// The full-screen input surface: turns one finger into holding to fire, a
// band dragged from a pin, or a slicing stroke.
class TouchInputHandler : public Engine::ScriptedComponent,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler,
                          public Engine::IDragHandler {
public:
    // Shooting is also the resting state between presses, so reading it does not mean that a
    // finger is down.
    enum class InputState { Shooting = 0, Placing = 1, Cutting = 2 };

    // Length of the input ray casts.
    float RaycastDistance = 100.0f;
    // Raised at the start of every pointer down.
    Engine::Event<> FingerPut;

    // Must be called before any pointer event, because the handlers use these objects without
    // checking them.
    void Construct(Engine::Camera* camera, Rubber::RubbersManipulator* rubbersManipulator,
                   BallHandling::BallSpawnerActivator* ballSpawnerActivator,
                   Rubber::RubberSliceCollider* rubberSliceCollider);

    InputState CurrentInputState() const { return _currentInputState; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

private:
    ENGINE_REFLECT(TouchInputHandler)
    int CastAll(const Engine::Vector2& screenPosition);
    bool IsManipulationPlane(const Engine::RaycastHit& hit) const;

    std::string _manipulationPlaneTag = "ManipulationPlane";
    // All bits set, so by default the casts accept every layer.
    int _layerMask = ~0;
    // Compared with the length of one drag event's delta, not with the distance covered since the
    // press.
    float _dragThreshold = 0.1f;
    // Kept as a member so that repeated casts reuse the same storage; its size caps the hits per
    // cast.
    std::array<Engine::RaycastHit, 10> _hits;
    InputState _currentInputState = InputState::Shooting;
    Engine::Ref<BallHandling::BallSpawnerActivator> _ballSpawnerActivator;
    Engine::Ref<Rubber::RubbersManipulator> _rubbersManipulator;
    Engine::Ref<Rubber::RubberSliceCollider> _rubberSliceCollider;
    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Core::UI
