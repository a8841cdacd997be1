/*
 * Ties an opacity element to its graphic and refuses a missing graphic at construction.
 */
#include "UI/Animations/Tweeners/Properties/Elements/GraphicTransparentElement.h"

#include "UI/ArgumentErrors.h"

namespace Kestrow::UI::Animations::Tweeners::Properties::Elements {

GraphicTransparentElement::GraphicTransparentElement(Engine::Graphic* graphic) : _graphic(graphic) {
    // Throwing here leaves no element behind.
    CheckPresent(graphic, "graphic");
}

}  // namespace Kestrow::UI::Animations::Tweeners::Properties::Elements
