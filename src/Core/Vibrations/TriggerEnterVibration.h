#pragma once

#include "Core/Vibrations/VibrationBase.h"

namespace Core::Vibrations {

// A pulse whenever a collider enters the trigger volume of this object.
class TriggerEnterVibration : public VibrationBase {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Core::Vibrations
