#pragma once

#include "Core/Rubber/RubberBand.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Core/TemplateRef.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::Levels {
class LevelManager;
}

namespace Core::Rubber {

class Pin;
class RubberSliceCollider;
class SliceCollider;

// Places bands and slices them. A finger down on a pin starts a band whose
// free end follows the finger within a radius of that pin; the release fixes
// it on the pin under the finger or collapses it. A crossed node collider
// replaces its band by two fading cut pieces and disconnects its pins.
class RubbersManipulator : public Engine::ScriptedComponent {
public:
    Engine::Event<> StartedPlacingRubber;
    Engine::Event<> PlacedRubber;

    void Construct(RubberSliceCollider* rubberSliceCollider, Levels::LevelManager* levelManager);

    void StartPlacingAt(Pin* pin);
    void DragRubberTo(const Engine::Vector3& position);
    void PlaceRubberOnPin(Pin* pin);
    void AbortPlacing();
    void DisconnectPins(Pin* pin0, Pin* pin1);

    bool IsDraggingRubberEnd() const { return _isDraggingRubberEnd; }
    // The band being placed, or the last one placed.
    RubberBand* ControlledRubber() const { return _controlledRubber.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    ENGINE_REFLECT(RubbersManipulator)
    void OnSliceTriggerEntered(SliceCollider* sliceCollider);
    void SliceRubber(RubberBand& band);
    void PutSlicedRubberAt(const Engine::Vector3& start, const Engine::Vector3& end);
    void EndPlacing();

    float _rubberCollapseDuration = 0.2f;
    float _renderActivationDistanceThreshold = 1.0f;
    float _maxRadius = 20.0f;
    bool _isDraggingRubberEnd = false;
    bool _isAfterDragInitComplete = false;
    Engine::Vector3 _rubberMovePosition;
    RubberBand::RubberEnd* _controlledRubberEnd = nullptr;
    RubberBand::RubberEnd* _fixedRubberEnd = nullptr;
    Engine::Ref<RubberBand> _controlledRubber;
    Engine::TemplateRef<RubberBand> _rubberTemplate;
    Engine::TemplateRef<RubberBand> _sliceRubberTemplate;
    Engine::Ref<RubberSliceCollider> _rubberSliceCollider;
    Engine::Ref<Levels::LevelManager> _levelManager;
};

}  // namespace Core::Rubber
