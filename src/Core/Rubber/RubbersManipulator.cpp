/*
 * Lets the player stretch a new band from a pin and cut existing ones. StartPlacingAt creates the
 * band and starts the drag, DragRubberTo stores the target, and FixedUpdate moves the free end
 * there within reach. The drag finishes in PlaceRubberOnPin or AbortPlacing, both of which go
 * through EndPlacing to switch the slicing probe back on. Slices arrive as events from the probe
 * and replace the band with two fading pieces. _isDraggingRubberEnd separates the two modes: drag
 * calls do nothing without it, and slices are ignored while it is set.
 */
#include "Core/Rubber/RubbersManipulator.h"

#include "Core/Levels/LevelConfig.h"
#include "Core/Levels/LevelManager.h"
#include "Core/Rubber/Pin.h"
#include "Core/Rubber/RubberSliceCollider.h"
#include "Core/Rubber/SliceCollider.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/PhysicsTweens.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tweening.h"

namespace Core::Rubber {

void RubbersManipulator::Construct(RubberSliceCollider* rubberSliceCollider, Levels::LevelManager* levelManager) {
    _rubberSliceCollider = rubberSliceCollider;
    _levelManager = levelManager;
}

// Construct must have run before this, since both templates come from the level manager's config.
void RubbersManipulator::Awake() {
    _isDraggingRubberEnd = false;
    _rubberTemplate = _levelManager->RequiredLevelConfig().RubberTemplate();
    _sliceRubberTemplate = _levelManager->RequiredLevelConfig().CutRubberTemplate();
}

void RubbersManipulator::OnEnable() {
    _rubberSliceCollider->SliceTriggerEntered.Subscribe(this, &RubbersManipulator::OnSliceTriggerEntered);
}

void RubbersManipulator::OnDisable() {
    // The probe may already be gone when this component is disabled.
    if (_rubberSliceCollider) {
        _rubberSliceCollider->SliceTriggerEntered.Unsubscribe(this, &RubbersManipulator::OnSliceTriggerEntered);
    }
}

void RubbersManipulator::StartPlacingAt(Pin* pin) {
    RubberBand& band = *Engine::Instantiate(_rubberTemplate.Template()).GetComponent<RubberBand>();
    band.Init();
    band.DisableRenderer();
    // Both pointers lead into the band's own list of ends, so they are valid only while the band
    // lives and that list does not grow.
    _controlledRubberEnd = &band.RubberEnds()[1];
    _fixedRubberEnd = &band.RubberEnds()[0];
    _controlledRubber = band;
    _fixedRubberEnd->AttachToPin(pin);
    _rubberMovePosition = pin->transform().position();
    // The free end is moved but not attached: it has no pin until PlaceRubberOnPin accepts one.
    _controlledRubberEnd->Rigidbody()->MovePosition(_rubberMovePosition);
    band.LayBonesAlong(pin->AttachPoint(), _rubberMovePosition);
    // The probe stays off during the drag, and EndPlacing turns it on again.
    _rubberSliceCollider->Deactivate();
    band.ActivateAngleUpdate();
    _isDraggingRubberEnd = true;
    _isAfterDragInitComplete = false;
    StartedPlacingRubber.Raise();
}

void RubbersManipulator::DragRubberTo(const Engine::Vector3& position) {
    if (!_isDraggingRubberEnd) return;
    // Taking z from the fixed pin's attach point keeps the free end at that pin's depth, whatever
    // depth the caller passes.
    _rubberMovePosition = {position.x, position.y, _fixedRubberEnd->Pin()->AttachPoint().z};
    const Engine::Vector3 ends =
        _controlledRubberEnd->Rigidbody()->position() - _fixedRubberEnd->Rigidbody()->position();
    // The distance is measured between the bodies, not to the new target, so the band shows only
    // once its end has really moved away. It is not hidden again if the end comes back.
    if (ends.magnitude() > _renderActivationDistanceThreshold) _controlledRubber->EnableRenderer();
    // Done once per band, as every call to SetJointAnchors starts another set of tweens.
    if (!_isAfterDragInitComplete) {
        _controlledRubber->SetJointAnchors();
        _isAfterDragInitComplete = true;
    }
}

void RubbersManipulator::FixedUpdate() {
    if (!_isDraggingRubberEnd || !_controlledRubber || _controlledRubberEnd->Rigidbody() == nullptr) return;
    const Engine::Vector3 anchor = _fixedRubberEnd->Pin()->AttachPoint();
    // With a radius of 5, a target 6 across and 8 up from the anchor is 10 away and is pulled back
    // to 3 across and 4 up. Targets within the radius are unchanged.
    _rubberMovePosition = anchor + Engine::Mathf::ClampMagnitude(_rubberMovePosition - anchor, _maxRadius);
    _controlledRubberEnd->Rigidbody()->MovePosition(_rubberMovePosition);
}

void RubbersManipulator::EndPlacing() {
    _isDraggingRubberEnd = false;
    _rubberSliceCollider->Activate();
}

void RubbersManipulator::PlaceRubberOnPin(Pin* pin) {
    if (!_isDraggingRubberEnd) return;
    Pin* start = _fixedRubberEnd->Pin();
    // Dropping the band on its own starting pin removes it at once, without the collapse and
    // without recording a connection.
    if (pin == start) {
        _controlledRubber->KillRubber();
        EndPlacing();
        return;
    }
    const float distance = (start->AttachPoint() - pin->AttachPoint()).magnitude();
    // The distance is tested first, so a pin out of reach records nothing. A distance equal to the
    // radius is still accepted.
    if (distance > _maxRadius || !pin->TryAddConnectedPin(start) || !start->TryAddConnectedPin(pin)) {
        AbortPlacing();
        return;
    }
    _controlledRubberEnd->AttachToPin(pin);
    // The reflector reads the pins of both ends, so this has to follow AttachToPin.
    _controlledRubber->SetReflectorPosition();
    _controlledRubber->SetNodeColliders();
    EndPlacing();
    PlacedRubber.Raise();
}

void RubbersManipulator::AbortPlacing() {
    if (!_isDraggingRubberEnd) return;
    // Ending the drag first stops FixedUpdate from steering the body that the collapse is about to
    // move.
    EndPlacing();
    // The callback holds its own reference, because a new drag may have put another band in
    // _controlledRubber before the collapse is over.
    Engine::Ref<RubberBand> band = _controlledRubber;
    Engine::Tweening::CreateSequence()
        .Append(Engine::Tweening::RigidbodyMoveTo(*_controlledRubberEnd->Rigidbody(),
                                                  _fixedRubberEnd->Rigidbody()->position(), _rubberCollapseDuration))
        .AppendCallback([band] {
            if (band) band->KillRubber();
        })
        .SetLink(band->sceneObject());
}

void RubbersManipulator::DisconnectPins(Pin* pin0, Pin* pin1) {
    pin0->DisconnectPin(pin1);
    pin1->DisconnectPin(pin0);
}

void RubbersManipulator::OnSliceTriggerEntered(SliceCollider* sliceCollider) {
    if (RubberBand* band = sliceCollider->ParentRubberBand()) SliceRubber(*band);
}

void RubbersManipulator::SliceRubber(RubberBand& band) {
    // During a drag the probe's events must not cut a band.
    if (_isDraggingRubberEnd) return;
    const Engine::Vector3 p0 = band.RubberEnds()[0].Rigidbody()->position();
    const Engine::Vector3 p1 = band.RubberEnds()[1].Rigidbody()->position();
    const Engine::Vector3 s = _rubberSliceCollider->SlicePosition();
    // Each piece runs from one end bone to the point where the probe entered the band.
    PutSlicedRubberAt(p0, s);
    PutSlicedRubberAt(p1, s);
    // This must come before KillRubber, which clears the ends' pins. Once disconnected, the two
    // pins can be joined by a new band.
    DisconnectPins(band.RubberEnds()[0].Pin(), band.RubberEnds()[1].Pin());
    band.KillRubber();
}

void RubbersManipulator::PutSlicedRubberAt(const Engine::Vector3& start, const Engine::Vector3& end) {
    // The piece's forward is turned towards the cut because FixJointAnchors lays the bones along
    // it.
    RubberBand& piece =
        *Engine::Instantiate(_sliceRubberTemplate.Template(), start, Engine::Quaternion::LookRotation(end - start))
             .GetComponent<RubberBand>();
    // FixJointAnchors needs the bones that Init collects. The piece gets no pins, and its node
    // colliders are not switched on here.
    piece.Init();
    piece.FixJointAnchors((end - start).magnitude());
    piece.FadeOut();
}

}  // namespace Core::Rubber

using Core::Rubber::RubbersManipulator;

ENGINE_REGISTER_TYPE(RubbersManipulator, "Core.Rubber.RubbersManipulator")
    .Base<Engine::ScriptedComponent>()
    .Field("_rubberCollapseDuration", &RubbersManipulator::_rubberCollapseDuration)
    .Field("_renderActivationDistanceThreshold", &RubbersManipulator::_renderActivationDistanceThreshold)
    .Field("_maxRadius", &RubbersManipulator::_maxRadius)
    .Method("Construct", &RubbersManipulator::Construct);
