#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {

// An opacity group: its alpha multiplies the opacity of every graphic on its
// object and below. With interactable off, buttons below ignore presses;
// with blocksRaycasts off, graphics below do not catch the pointer.
class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

private:
    ENGINE_REFLECT(CanvasGroup)

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace Engine
