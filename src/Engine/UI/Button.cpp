/*
 * Turns pointer events into clicks and shows the button's state as a tint on a target graphic.
 * Handlers and setters change the state and then call ShowState, which works out the tint afresh.
 * IsInteractable walks up the hierarchy whenever it is asked, so a changed CanvasGroup counts from
 * the next press or click, while the tint follows at the next ShowState call.
 */
#include "Engine/UI/Button.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Without this, a button switched off and on again during a press would come back in its
    // pressed colour.
    if (!interactable) pressed_ = false;
    ShowState();
}

bool Button::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    // The walk starts at the button's own object, so a group beside the button counts too;
    // disabled groups are ignored.
    for (const Transform* at = &transform(); at != nullptr; at = at->parent()) {
        for (const auto& component : at->sceneObject().components()) {
            if (auto* group = dynamic_cast<const CanvasGroup*>(component.get());
                group && group->isActiveAndEnabled() && !group->interactable()) {
                return false;
            }
        }
    }
    return true;
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // ShowState touches just the current target, so the old graphic has to lose its tint before it
    // is replaced.
    if (Graphic* previous = targetGraphic_.get(); previous && previous != graphic) previous->SetTint(Color::white);
    targetGraphic_.Reset(graphic);
    ShowState();
}

void Button::ShowState() {
    Graphic* graphic = targetGraphic_.get();
    if (graphic == nullptr || transition_ != ButtonTransition::ColorTint) return;
    if (!isActiveAndEnabled()) {
        graphic->SetTint(Color::white);
    } else if (!IsInteractable()) {
        graphic->SetTint(disabledColor_);
    } else {
        graphic->SetTint(pressed_ ? pressedColor_ : normalColor_);
    }
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ShowState();
}

void Button::OnPointerUp(PointerEventData&) {
    // There is no IsInteractable check here, so a press also ends when the button was blocked
    // after it began.
    pressed_ = false;
    ShowState();
}

void Button::OnPointerClick(PointerEventData&) {
    // Asked again at the click, because the answer may have changed since the press.
    if (IsInteractable()) onClick_.Invoke();
}

void Button::Awake() {
    // A graphic that is already set takes precedence over the one on the button's own object.
    if (!targetGraphic_) targetGraphic_.Reset(GetComponent<Graphic>());
}

void Button::OnEnable() { ShowState(); }

void Button::OnDisable() {
    pressed_ = false;
    ShowState();
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::ButtonTransition, "Engine.ButtonTransition")
    .Value("None", Engine::ButtonTransition::None)
    .Value("ColorTint", Engine::ButtonTransition::ColorTint);

ENGINE_REGISTER_TYPE(Engine::Button, "Engine.Button")
    .Base<Engine::Behaviour>()
    .Interface<Engine::IPointerDownHandler>()
    .Interface<Engine::IPointerUpHandler>()
    .Interface<Engine::IPointerClickHandler>()
    .Field("interactable", &Engine::Button::interactable_)
    .Field("transition", &Engine::Button::transition_)
    .Field("targetGraphic", &Engine::Button::targetGraphic_)
    .Field("normalColor", &Engine::Button::normalColor_)
    .Field("pressedColor", &Engine::Button::pressedColor_)
    .Field("disabledColor", &Engine::Button::disabledColor_)
    .Field("onClick", &Engine::Button::onClick_);
