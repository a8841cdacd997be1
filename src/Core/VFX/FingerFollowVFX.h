#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class SceneObject;
}

namespace Core::Rubber {
class RubberSliceCollider;
}

namespace Core::VFX {

// Shows the cutting trail while slicing is armed and hides it when disarmed.
// The first arming in the component's life shows no trail.
class FingerFollowVFX : public Engine::ScriptedComponent {
public:
    void Construct(Rubber::RubberSliceCollider* rubberSliceCollider);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(FingerFollowVFX)
    void OnPreparedToSlice();
    void OnUpreparedToSlice();
    void SetTrailShown(bool shown);

    Engine::Ref<Engine::SceneObject> _vfxObject;
    bool _isFirstAppear = false;
    Engine::Ref<Rubber::RubberSliceCollider> _rubberSliceCollider;
};

}  // namespace Core::VFX
