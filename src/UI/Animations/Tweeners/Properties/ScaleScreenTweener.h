#pragma once

#include <optional>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "UI/Animations/Tweeners/Types/Vector3ScreenTweener.h"

namespace Kestrow::UI::Animations::Tweeners::Properties {

// Moves the local scale of a transform.
class ScaleScreenTweener final : public Types::Vector3ScreenTweener {
public:
    // Without an open value the present local scale is the open value.
    // Throws std::invalid_argument naming "transform" when it is missing.
    ScaleScreenTweener(Engine::Transform* transform, std::optional<Engine::Vector3> openState,
                       const Engine::Vector3& closedState);

protected:
    Engine::Vector3 CurrentState() const override { return _transform->localScale(); }
    void SetCurrentState(const Engine::Vector3& state) override { _transform->SetLocalScale(state); }

private:
    Engine::Ref<Engine::Transform> _transform;
};

}  // namespace Kestrow::UI::Animations::Tweeners::Properties
