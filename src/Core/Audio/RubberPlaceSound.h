#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::Rubber {
class RubbersManipulator;
}

namespace Core::Audio {

namespace SoundPlayers {
class SoundOneShot;
}

// One sound when the player starts dragging a band, another when it is placed.
class RubberPlaceSound : public Engine::ScriptedComponent {
public:
    void Construct(Rubber::RubbersManipulator* rubbersManipulator);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(RubberPlaceSound)
    void OnStartedPlacingRubber();
    void OnPlacedRubber();

    Engine::Ref<SoundPlayers::SoundOneShot> _startedPlacingSound;
    Engine::Ref<SoundPlayers::SoundOneShot> _placedSound;
    Engine::Ref<Rubber::RubbersManipulator> _rubbersManipulator;
};

}  // namespace Core::Audio
