#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Image;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Core::UI {

class HintButton;

// The HUD pieces the tutorials share: the pointing finger, the hold-to-shoot
// caption with its own finger, a full-screen backdrop and the hint button.
// Its object stays inactive until a tutorial starts. When it wakes it moves
// the hint button into `_hintButtonLayer`, a layer of its own that covers the
// same rectangle as the button's own parent and lies between the backdrop and
// the finger: the backdrop then covers the rest of the HUD (drawing and taps)
// while the hint button and the finger stay above it.
class TutorialVisuals : public Engine::ScriptedComponent {
public:
    Engine::Image* FingerImage() const { return _fingerImage.get(); }
    Engine::SceneObject* HoldToShootText() const { return _holdToShootText.get(); }
    Engine::Image* HoldToShootFinger() const { return _holdToShootFinger.get(); }
    Engine::Image* BlackBack() const { return _blackBack.get(); }
    UI::HintButton* HintButton() const { return _hintButton.get(); }

    void Awake() override;

private:
    ENGINE_REFLECT(TutorialVisuals)
    Engine::Ref<Engine::Image> _fingerImage;
    Engine::Ref<Engine::SceneObject> _holdToShootText;
    Engine::Ref<Engine::Image> _holdToShootFinger;
    Engine::Ref<Engine::Image> _blackBack;
    Engine::Ref<UI::HintButton> _hintButton;
    Engine::Ref<Engine::Transform> _hintButtonLayer;
};

}  // namespace Core::UI
