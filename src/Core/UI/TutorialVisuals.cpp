/*
 * Moves the hint button into its own layer when the tutorial visuals wake.
 */
#include "Core/UI/TutorialVisuals.h"

#include "Core/UI/HintButton.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Image.h"

namespace Core::UI {

// Does nothing unless both the button and the layer are assigned.
void TutorialVisuals::Awake() {
    // Same rectangle as the old parent: the button keeps its place on screen.
    if (!_hintButton || !_hintButtonLayer) return;
    // Passing false keeps the local placement instead of the world one, which is why the two
    // parents need matching rectangles.
    _hintButton->transform().SetParent(_hintButtonLayer.get(), false);
    // Puts the button ahead of the layer's other children in sibling order.
    _hintButton->transform().SetAsFirstSibling();
}

}  // namespace Core::UI

using Core::UI::TutorialVisuals;

ENGINE_REGISTER_TYPE(TutorialVisuals, "Core.UI.TutorialVisuals")
    .Base<Engine::ScriptedComponent>()
    .Field("_fingerImage", &TutorialVisuals::_fingerImage)
    .Field("_holdToShootText", &TutorialVisuals::_holdToShootText)
    .Field("_holdToShootFinger", &TutorialVisuals::_holdToShootFinger)
    .Field("_blackBack", &TutorialVisuals::_blackBack)
    .Field("_hintButton", &TutorialVisuals::_hintButton)
    .Field("_hintButtonLayer", &TutorialVisuals::_hintButtonLayer);
