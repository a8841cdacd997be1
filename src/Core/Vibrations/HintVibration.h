#pragma once

#include "Core/Vibrations/VibrationBase.h"

namespace Core::Levels {
class LevelHints;
}

namespace Core::Vibrations {

// A pulse whenever a hint is shown.
class HintVibration : public VibrationBase {
public:
    void Construct(Levels::LevelHints* levelHints);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(HintVibration)
    void OnHintShown();

    Engine::Ref<Levels::LevelHints> _levelHints;
};

}  // namespace Core::Vibrations
