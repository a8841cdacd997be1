/*
 * Connects the screen animation base to an opacity: CreateTweener hands the authored alphas and a
 * transparent element to an AlphaScreenTweener. The two concrete classes differ only in which
 * component of their own object they wrap as that element. The animation owns the element and
 * keeps it once made.
 */
#include "UI/Animations/ScreenAlphaAnimation.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "UI/Animations/Tweeners/Properties/AlphaScreenTweener.h"
#include "UI/Animations/Tweeners/Properties/Elements/CanvasGroupTransparentElement.h"
#include "UI/Animations/Tweeners/Properties/Elements/GraphicTransparentElement.h"

namespace Kestrow::UI::Animations {

using namespace Tweeners::Properties;

std::unique_ptr<Tweeners::ScreenTweener<float>> ScreenAlphaAnimation::CreateTweener(std::optional<float> openState,
                                                                                    const float& closedState) {
    // The tweener receives a plain pointer. _transparentElement is destroyed before the base
    // class's _tweener, so the tweener must not use the element in its destructor.
    return std::make_unique<AlphaScreenTweener>(&TransparentElement(), openState, closedState);
}

Elements::ITransparentElement& ScreenAlphaAnimation::TransparentElement() {
    // The constructor could not do this, since a virtual call made there does not reach the
    // subclass's CreateTransparentElement.
    if (!_transparentElement) _transparentElement = CreateTransparentElement();
    return *_transparentElement;
}

std::unique_ptr<Elements::ITransparentElement> ScreenCanvasGroupAlphaAnimation::CreateTransparentElement() {
    return std::make_unique<Elements::CanvasGroupTransparentElement>(GetComponent<Engine::CanvasGroup>());
}

std::unique_ptr<Elements::ITransparentElement> ScreenGraphicAlphaAnimation::CreateTransparentElement() {
    return std::make_unique<Elements::GraphicTransparentElement>(GetComponent<Engine::Graphic>());
}

}  // namespace Kestrow::UI::Animations

// The authored fields are registered on ScreenAnimation<float, float>; these three registrations
// add only the inheritance chain down to the concrete classes.
ENGINE_REGISTER_TYPE(Kestrow::UI::Animations::ScreenAlphaAnimation, "Kestrow.UI.Animations.ScreenAlphaAnimation")
    .Base<Kestrow::UI::Animations::ScreenAnimation<float, float>>();
ENGINE_REGISTER_TYPE(Kestrow::UI::Animations::ScreenCanvasGroupAlphaAnimation,
                     "Kestrow.UI.Animations.ScreenCanvasGroupAlphaAnimation")
    .Base<Kestrow::UI::Animations::ScreenAlphaAnimation>();
ENGINE_REGISTER_TYPE(Kestrow::UI::Animations::ScreenGraphicAlphaAnimation,
                     "Kestrow.UI.Animations.ScreenGraphicAlphaAnimation")
    .Base<Kestrow::UI::Animations::ScreenAlphaAnimation>();
