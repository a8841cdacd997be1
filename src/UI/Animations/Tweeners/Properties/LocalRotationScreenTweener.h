#pragma once

#include <optional>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "UI/Animations/Tweeners/Types/QuaternionScreenTweener.h"

namespace Kestrow::UI::Animations::Tweeners::Properties {

// Moves the local rotation of a transform.
class LocalRotationScreenTweener final : public Types::QuaternionScreenTweener {
public:
    // Without an open value the present local rotation is the open value.
    // Throws std::invalid_argument naming "transform" when it is missing.
    LocalRotationScreenTweener(Engine::Transform* transform, std::optional<Engine::Quaternion> openState,
                               const Engine::Quaternion& closedState);

protected:
    Engine::Quaternion CurrentState() const override { return _transform->localRotation(); }
    void SetCurrentState(const Engine::Quaternion& state) override { _transform->SetLocalRotation(state); }

private:
    Engine::Ref<Engine::Transform> _transform;
};

}  // namespace Kestrow::UI::Animations::Tweeners::Properties
