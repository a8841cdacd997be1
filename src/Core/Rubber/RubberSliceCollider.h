#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace Core::Rubber {

class SliceCollider;

// The slicing probe that follows the finger on the manipulation plane. While
// armed, passing into and out of the same node collider of a band slices it.
class RubberSliceCollider : public Engine::ScriptedComponent {
public:
    // A band's node collider was crossed.
    Engine::Event<SliceCollider*> SliceTriggerEntered;
    Engine::Event<> PreparedToSlice;
    Engine::Event<> UpreparedToSlice;

    // Where the probe was when it entered the crossed collider.
    const Engine::Vector3& SlicePosition() const { return _slicePosition; }
    bool IsReadyToSlice() const { return _isReadyToSlice; }

    // Moves the probe (a kinematic move in the next physics step).
    void UpdateCollider(const Engine::Vector3& position);
    void Activate();
    void Deactivate();
    void Prepare();
    void Unprepare();

    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    ENGINE_REFLECT(RubberSliceCollider)
    Engine::Vector3 _slicePosition;
    bool _isReadyToSlice = false;
    Engine::Vector3 _enterPosition;
    Engine::Ref<SliceCollider> _crossedSliceCollider;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Engine::Collider> _collider;
};

}  // namespace Core::Rubber
