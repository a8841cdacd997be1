#pragma once

#include <memory>

#include "UI/Animations/ScreenAnimation.h"
#include "UI/Animations/Tweeners/Properties/Elements/ITransparentElement.h"

namespace Kestrow::UI::Animations {

// Fades a transparent element, made on first use by the subclass.
class ScreenAlphaAnimation : public ScreenAnimation<float, float> {
protected:
    ScreenAlphaAnimation() = default;

    virtual std::unique_ptr<Tweeners::Properties::Elements::ITransparentElement> CreateTransparentElement() = 0;

    std::unique_ptr<Tweeners::ScreenTweener<float>> CreateTweener(std::optional<float> openState,
                                                                  const float& closedState) override;

private:
    Tweeners::Properties::Elements::ITransparentElement& TransparentElement();

    std::unique_ptr<Tweeners::Properties::Elements::ITransparentElement> _transparentElement;
};

// Fades the opacity group on its own object.
class ScreenCanvasGroupAlphaAnimation final : public ScreenAlphaAnimation {
protected:
    std::unique_ptr<Tweeners::Properties::Elements::ITransparentElement> CreateTransparentElement() override;
};

// Fades the graphic (image, text) on its own object.
class ScreenGraphicAlphaAnimation final : public ScreenAlphaAnimation {
protected:
    std::unique_ptr<Tweeners::Properties::Elements::ITransparentElement> CreateTransparentElement() override;
};

}  // namespace Kestrow::UI::Animations
