#pragma once

#include <optional>

#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "UI/Animations/Tweeners/Types/Vector3ScreenTweener.h"

namespace Kestrow::UI::Animations::Tweeners::Properties {

// Moves the anchored position of a UI rectangle as (x, y, 0); z is ignored
// when written.
class AnchoredPositionScreenTweener final : public Types::Vector3ScreenTweener {
public:
    // Without an open value the present anchored position is the open value.
    // Throws std::invalid_argument naming "transform" when it is missing.
    AnchoredPositionScreenTweener(Engine::RectTransform* transform, std::optional<Engine::Vector3> openState,
                                  const Engine::Vector3& closedState);

protected:
    Engine::Vector3 CurrentState() const override;
    void SetCurrentState(const Engine::Vector3& state) override;

private:
    Engine::Ref<Engine::RectTransform> _transform;
};

}  // namespace Kestrow::UI::Animations::Tweeners::Properties
