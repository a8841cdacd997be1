#pragma once

#include "Core/Vibrations/VibrationBase.h"

namespace Core::Rubber {
class RubbersManipulator;
}

namespace Core::Vibrations {

// A pulse when the player starts dragging a band and another when it is placed.
class RubberPlaceVibration : public VibrationBase {
public:
    void Construct(Rubber::RubbersManipulator* rubbersManipulator);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(RubberPlaceVibration)
    void OnRubberEvent();

    Engine::Ref<Rubber::RubbersManipulator> _rubbersManipulator;
};

}  // namespace Core::Vibrations
