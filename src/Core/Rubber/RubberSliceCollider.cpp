#include "Core/Rubber/RubberSliceCollider.h"

#include "Core/Rubber/SliceCollider.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Rubber {

void RubberSliceCollider::Awake() {
    _rigidbody = GetComponent<Engine::Rigidbody>();
    _collider = GetComponent<Engine::Collider>();
    _isReadyToSlice = false;
    UpreparedToSlice.Raise();
}

void RubberSliceCollider::UpdateCollider(const Engine::Vector3& position) { _rigidbody->MovePosition(position); }

void RubberSliceCollider::Activate() { _collider->SetEnabled(true); }

void RubberSliceCollider::Deactivate() { _collider->SetEnabled(false); }

void RubberSliceCollider::Prepare() {
    _isReadyToSlice = true;
    PreparedToSlice.Raise();
}

void RubberSliceCollider::Unprepare() {
    _isReadyToSlice = false;
    UpreparedToSlice.Raise();
}

void RubberSliceCollider::OnTriggerEnter(Engine::Collider& other) {
    if (!_isReadyToSlice) return;
    SliceCollider* sliceCollider = other.GetComponent<SliceCollider>();
    if (sliceCollider == nullptr) return;
    _crossedSliceCollider = sliceCollider;
    _enterPosition = _rigidbody->position();
}

void RubberSliceCollider::OnTriggerExit(Engine::Collider& other) {
    if (!_isReadyToSlice) return;
    SliceCollider* sliceCollider = other.GetComponent<SliceCollider>();
    if (sliceCollider == nullptr || sliceCollider != _crossedSliceCollider.get()) return;
    _slicePosition = _enterPosition;
    SliceTriggerEntered.Raise(sliceCollider);
}

}  // namespace Core::Rubber

ENGINE_REGISTER_TYPE(Core::Rubber::RubberSliceCollider, "Core.Rubber.RubberSliceCollider")
    .Base<Engine::ScriptedComponent>()
    .Method("Prepare", &Core::Rubber::RubberSliceCollider::Prepare)
    .Method("Unprepare", &Core::Rubber::RubberSliceCollider::Unprepare);
