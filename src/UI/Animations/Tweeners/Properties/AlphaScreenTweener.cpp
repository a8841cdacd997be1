/*
 * Sets up an opacity tweener whose open value is either given or read once from the element during
 * construction.
 */
#include "UI/Animations/Tweeners/Properties/AlphaScreenTweener.h"

#include "UI/ArgumentErrors.h"

namespace Kestrow::UI::Animations::Tweeners::Properties {

namespace {
Elements::ITransparentElement& Checked(Elements::ITransparentElement* transparentElement) {
    CheckNotNull(transparentElement, "transparentElement");
    return *transparentElement;
}
}  // namespace

// The base is built before the member, so the first check guards the Alpha() read, and the second
// catches null when an open value was given.
AlphaScreenTweener::AlphaScreenTweener(Elements::ITransparentElement* transparentElement,
                                       std::optional<float> openState, float closedState)
    : FloatScreenTweener(openState ? *openState : Checked(transparentElement).Alpha(), closedState),
      _transparentElement(&Checked(transparentElement)) {}

}  // namespace Kestrow::UI::Animations::Tweeners::Properties
