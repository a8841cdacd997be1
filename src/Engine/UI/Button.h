#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Reflection/Reflect.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UIEvent.h"

namespace Engine {

class Graphic;

enum class ButtonTransition {
    None,
    ColorTint,  // tints the target graphic by the button's state
};

// A clickable UI element: a click (press and release over it) invokes
// onClick while the button and every opacity group above it are
// interactable. With the colour-tint transition its target graphic (by
// default the graphic on its own object) shows the normal, pressed or
// disabled colour as a tint on top of its own colour.
class Button : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    UI::Event& onClick() { return onClick_; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable itself and under interactable opacity groups, and enabled.
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(Button)

    void ShowState();

    bool interactable_ = true;
    ButtonTransition transition_ = ButtonTransition::ColorTint;
    Ref<Graphic> targetGraphic_;
    Color normalColor_ = Color::white;
    Color pressedColor_{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor_{0.784f, 0.784f, 0.784f, 0.502f};
    UI::Event onClick_;
    bool pressed_ = false;
};

}  // namespace Engine
