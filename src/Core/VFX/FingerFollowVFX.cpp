/*
 * Shows or hides a trail object as the slice collider reports that it is armed or disarmed. Awake
 * hides the trail and sets a flag that swallows the first arming. Construct must come before
 * OnEnable, which subscribes to both events.
 */
#include "Core/VFX/FingerFollowVFX.h"

#include "Core/Rubber/RubberSliceCollider.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::VFX {

void FingerFollowVFX::Construct(Rubber::RubberSliceCollider* rubberSliceCollider) {
    _rubberSliceCollider = rubberSliceCollider;
}

void FingerFollowVFX::Awake() {
    // Set in Awake and not in OnEnable, so disabling and enabling the component does not swallow
    // another arming.
    _isFirstAppear = true;
    SetTrailShown(false);
}

void FingerFollowVFX::OnEnable() {
    _rubberSliceCollider->PreparedToSlice.Subscribe(this, &FingerFollowVFX::OnPreparedToSlice);
    _rubberSliceCollider->UpreparedToSlice.Subscribe(this, &FingerFollowVFX::OnUpreparedToSlice);
}

void FingerFollowVFX::OnDisable() {
    if (!_rubberSliceCollider) return;
    _rubberSliceCollider->PreparedToSlice.Unsubscribe(this, &FingerFollowVFX::OnPreparedToSlice);
    _rubberSliceCollider->UpreparedToSlice.Unsubscribe(this, &FingerFollowVFX::OnUpreparedToSlice);
}

void FingerFollowVFX::OnPreparedToSlice() {
    // The first arming only clears the flag; after a disarm, the second one shows the trail.
    if (_isFirstAppear) {
        _isFirstAppear = false;
        return;
    }
    SetTrailShown(true);
}

void FingerFollowVFX::OnUpreparedToSlice() { SetTrailShown(false); }

void FingerFollowVFX::SetTrailShown(bool shown) {
    if (_vfxObject) _vfxObject->SetActive(shown);
}

}  // namespace Core::VFX

using Core::VFX::FingerFollowVFX;

ENGINE_REGISTER_TYPE(FingerFollowVFX, "Core.VFX.FingerFollowVFX")
    .Base<Engine::ScriptedComponent>()
    .Field("_vfxObject", &FingerFollowVFX::_vfxObject)
    .Method("Construct", &FingerFollowVFX::Construct);
