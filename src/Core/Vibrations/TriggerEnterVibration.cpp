/*
 * Answers the engine's trigger callback with Vibrate, so unlike its event-driven siblings it needs
 * no subscription and no Construct of its own.
 */
#include "Core/Vibrations/TriggerEnterVibration.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Vibrations {

void TriggerEnterVibration::OnTriggerEnter(Engine::Collider&) { Vibrate(); }

}  // namespace Core::Vibrations

ENGINE_REGISTER_TYPE(Core::Vibrations::TriggerEnterVibration, "Core.Vibrations.TriggerEnterVibration")
    .Base<Core::Vibrations::VibrationBase>();
