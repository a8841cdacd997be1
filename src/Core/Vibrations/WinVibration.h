#pragma once

#include "Core/Vibrations/VibrationBase.h"

namespace Core::Levels {
class LevelManager;
}

namespace Core::Vibrations {

// A pulse when the level is won.
class WinVibration : public VibrationBase {
public:
    void Construct(Levels::LevelManager* levelManager);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(WinVibration)
    void OnLevelWin();

    Engine::Ref<Levels::LevelManager> _levelManager;
};

}  // namespace Core::Vibrations
