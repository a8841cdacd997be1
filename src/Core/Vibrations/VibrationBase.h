#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Platform/Haptics.h"
#include "Engine/Reflection/Reflect.h"

namespace Core {
class GameSettings;
}

namespace Core::Vibrations {

// Base of the haptic reactions: plays one pulse of the authored type, unless
// vibration is switched off.
class VibrationBase : public Engine::ScriptedComponent {
public:
    void Construct(GameSettings* gameSettings);

protected:
    // Plays _hapticType once (no plain-vibration fallback, no controller
    // rumble) while vibration is allowed; otherwise does nothing.
    void Vibrate();

private:
    ENGINE_REFLECT(VibrationBase)

    Engine::HapticType _hapticType = Engine::HapticType::LightImpact;
    Engine::Ref<GameSettings> _gameSettings;
};

}  // namespace Core::Vibrations
