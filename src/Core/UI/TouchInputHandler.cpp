/*
 * Interprets one press at a time as shooting, placing a band or cutting, and passes it on to the
 * spawner, the rubbers or the slice collider. A press on a pin selects placing; any other press
 * stays in shooting until a drag turns it into a cut. Release stops everything and returns to
 * shooting. Construct must supply the four collaborators before the first pointer event.
 */
#include "Core/UI/TouchInputHandler.h"

#include "Core/BallHandling/BallSpawnerActivator.h"
#include "Core/Rubber/Pin.h"
#include "Core/Rubber/RubberSliceCollider.h"
#include "Core/Rubber/RubbersManipulator.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Ray.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/PointerEventData.h"

namespace Core::UI {

void TouchInputHandler::Construct(Engine::Camera* camera, Rubber::RubbersManipulator* rubbersManipulator,
                                  BallHandling::BallSpawnerActivator* ballSpawnerActivator,
                                  Rubber::RubberSliceCollider* rubberSliceCollider) {
    _camera = camera;
    _rubbersManipulator = rubbersManipulator;
    _ballSpawnerActivator = ballSpawnerActivator;
    _rubberSliceCollider = rubberSliceCollider;
}

// Fills the shared _hits buffer, overwriting the previous cast, and returns the number of hits, at
// most the buffer's ten.
int TouchInputHandler::CastAll(const Engine::Vector2& screenPosition) {
    const Engine::Ray ray = _camera->ScreenPointToRay(Engine::Vector3{screenPosition.x, screenPosition.y, 0.0f});
    return Engine::Physics::RaycastNonAlloc(ray, _hits, RaycastDistance, _layerMask);
}

bool TouchInputHandler::IsManipulationPlane(const Engine::RaycastHit& hit) const {
    return hit.collider->sceneObject().CompareTag(_manipulationPlaneTag);
}

void TouchInputHandler::OnPointerDown(Engine::PointerEventData& eventData) {
    // Raised before the cast, so listeners run before this press has changed any state.
    FingerPut.Raise();
    CastAll(eventData.position);
    for (const Engine::RaycastHit& hit : _hits) {
        if (!hit.collider) break;
        if (Rubber::Pin* pin = hit.collider->GetComponent<Rubber::Pin>()) {
            _rubbersManipulator->StartPlacingAt(pin);
            _currentInputState = InputState::Placing;
        }
        // Moves the slice collider to the touch point at once, so a later cut starts from here and
        // not from where the last stroke ended.
        if (IsManipulationPlane(hit)) _rubberSliceCollider->UpdateCollider(hit.point);
    }
    // A pin found above has changed the state to Placing, so pressing a pin does not start the
    // spawner.
    if (_currentInputState == InputState::Shooting) _ballSpawnerActivator->TryActivateSpawner();
}

void TouchInputHandler::OnDrag(Engine::PointerEventData& eventData) {
    // Movement below the threshold is ignored, so a slightly trembling finger does not turn a hold
    // into a cut.
    if (eventData.delta.magnitude() < _dragThreshold) return;
    switch (_currentInputState) {
    case InputState::Cutting: break;
    case InputState::Placing: _rubberSliceCollider->Unprepare(); break;
    case InputState::Shooting:
        // Once the spawner is activated, the press remains a shooting one however far the finger
        // moves.
        if (_ballSpawnerActivator->IsActivated()) {
            _rubberSliceCollider->Unprepare();
        } else {
            // The finger moved before activation: the spawner is stopped and slicing armed. The
            // state change makes later drags take the Cutting branch, so Prepare runs once per
            // stroke.
            _ballSpawnerActivator->StopSpawner();
            _rubberSliceCollider->Prepare();
            _currentInputState = InputState::Cutting;
        }
        break;
    }
    const int count = CastAll(eventData.position);
    for (int i = 0; i < count; ++i) {
        const Engine::RaycastHit& hit = _hits[static_cast<std::size_t>(i)];
        if (!hit.collider || !IsManipulationPlane(hit)) continue;
        // A band follows the finger along the manipulation plane; hits on other colliders are
        // skipped above.
        if (_currentInputState == InputState::Placing) _rubbersManipulator->DragRubberTo(hit.point);
        _rubberSliceCollider->UpdateCollider(hit.point);
    }
}

void TouchInputHandler::OnPointerUp(Engine::PointerEventData& eventData) {
    // Both calls run whatever the state was, so neither firing nor slicing outlasts the press.
    _ballSpawnerActivator->StopSpawner();
    _rubberSliceCollider->Unprepare();
    const Engine::Ray ray = _camera->ScreenPointToRay(Engine::Vector3{eventData.position.x, eventData.position.y, 0.0f});
    const std::optional<Engine::RaycastHit> hit = Engine::Physics::Raycast(ray, RaycastDistance, _layerMask);
    if (hit && hit->collider && _currentInputState == InputState::Placing) {
        // Only a single hit is examined here: if it is a pin the band is placed on it, otherwise
        // the placing is aborted.
        if (Rubber::Pin* pin = hit->collider->GetComponent<Rubber::Pin>()) {
            _rubbersManipulator->PlaceRubberOnPin(pin);
        } else {
            _rubbersManipulator->AbortPlacing();
        }
    }
    // The next press relies on this reset, since OnPointerDown itself only ever changes the state
    // to Placing.
    _currentInputState = InputState::Shooting;
}

}  // namespace Core::UI

using Core::UI::TouchInputHandler;

ENGINE_REGISTER_TYPE(TouchInputHandler::InputState, "Core.UI.TouchInputHandler.InputState")
    .Value("Shooting", TouchInputHandler::InputState::Shooting)
    .Value("Placing", TouchInputHandler::InputState::Placing)
    .Value("Cutting", TouchInputHandler::InputState::Cutting);

ENGINE_REGISTER_TYPE(TouchInputHandler, "Core.UI.TouchInputHandler")
    .Base<Engine::ScriptedComponent>()
    .Interface<Engine::IPointerDownHandler>()
    .Interface<Engine::IPointerUpHandler>()
    .Interface<Engine::IDragHandler>()
    .Field("_manipulationPlaneTag", &TouchInputHandler::_manipulationPlaneTag)
    .Field("_layerMask", &TouchInputHandler::_layerMask)
    .Field("RaycastDistance", &TouchInputHandler::RaycastDistance)
    .Field("_dragThreshold", &TouchInputHandler::_dragThreshold)
    .Method("Construct", &TouchInputHandler::Construct);
