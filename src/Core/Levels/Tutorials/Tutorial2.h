#pragma once

#include "Core/Levels/Tutorials/TutorialBase.h"

namespace Core::UI {
class HintButton;
}

namespace Core::Levels::Tutorials {

// Teaches the hint button: it gives a fixed hint stock, shows the button,
// darkens the rest of the HUD after a wait and taps the button with the
// finger until the player does. The first tap ends it, also a tap that
// comes before the backdrop has darkened: the opening sequence is stopped
// then, so nothing of it shows afterwards.
class Tutorial2 : public TutorialBase {
public:
    void OnDestroy() override;

protected:
    void StartTutorial() override;

private:
    ENGINE_REFLECT(Tutorial2)
    void StartTapLoop();
    void OnHintButtonClicked();
    void HideBackdropAndButton();

    float _waitDuration = 1.5f;
    float _fadeDuration = 0.4f;
    float _fadeAlpha = 0.6f;
    int _hintsToGive = 5;
    Engine::Ref<UI::HintButton> _hintButton;
    // Only its address matters: the id of the opening sequence.
    struct OpeningIdentity {
    } _openingId;
};

}  // namespace Core::Levels::Tutorials
