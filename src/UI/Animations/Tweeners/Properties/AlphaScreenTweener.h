#pragma once

#include <optional>

#include "UI/Animations/Tweeners/Properties/Elements/ITransparentElement.h"
#include "UI/Animations/Tweeners/Types/FloatScreenTweener.h"

namespace Kestrow::UI::Animations::Tweeners::Properties {

// Moves the opacity of a transparent element, which must outlive the tweener.
class AlphaScreenTweener final : public Types::FloatScreenTweener {
public:
    // Without an open value the element's present alpha is the open value.
    // Throws std::invalid_argument naming "transparentElement" when it is null.
    AlphaScreenTweener(Elements::ITransparentElement* transparentElement, std::optional<float> openState,
                       float closedState);

protected:
    float CurrentState() const override { return _transparentElement->Alpha(); }
    void SetCurrentState(const float& state) override { _transparentElement->SetAlpha(state); }

private:
    Elements::ITransparentElement* _transparentElement;
};

}  // namespace Kestrow::UI::Animations::Tweeners::Properties
