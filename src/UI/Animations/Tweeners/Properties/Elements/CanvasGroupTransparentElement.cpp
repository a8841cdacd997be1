/*
 * Ties an opacity element to its group and refuses a missing group at construction.
 */
#include "UI/Animations/Tweeners/Properties/Elements/CanvasGroupTransparentElement.h"

#include "UI/ArgumentErrors.h"

namespace Kestrow::UI::Animations::Tweeners::Properties::Elements {

CanvasGroupTransparentElement::CanvasGroupTransparentElement(Engine::CanvasGroup* canvasGroup)
    : _canvasGroup(canvasGroup) {
    // Throwing here ends the construction, so no element exists without a group.
    CheckPresent(canvasGroup, "canvasGroup");
}

}  // namespace Kestrow::UI::Animations::Tweeners::Properties::Elements
