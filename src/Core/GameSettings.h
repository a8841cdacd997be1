#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/ScriptedComponent.h"

namespace Core {

// The sound and vibration switches, kept in stored settings as 1 (on) and 0
// (off); a stored value reads as on only when it is exactly 1.
class GameSettings : public Engine::ScriptedComponent {
public:
    static constexpr const char* SoundEnabledKey = "SoundEnabled";
    static constexpr const char* VibrationEnabledKey = "VibrationEnabled";

    // Raised after every write of the sound switch.
    Engine::Event<> SoundSwitched;

    bool SoundAllowed() const;
    bool VibrationAllowed() const;
    void SwitchSound();
    void SwitchVibration();

private:
    void SetSoundAllowed(bool allowed);
    void SetVibrationAllowed(bool allowed);
};

}  // namespace Core
