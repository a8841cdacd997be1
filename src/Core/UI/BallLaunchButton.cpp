/*
 * Turns pointer presses on a button into starting and stopping the ball spawner, with an indicator
 * that follows the press. Construct must supply the activator before the first press, because both
 * pointer handlers use it unchecked.
 */
#include "Core/UI/BallLaunchButton.h"

#include "Core/BallHandling/BallSpawnerActivator.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::UI {

void BallLaunchButton::Construct(BallHandling::BallSpawnerActivator* ballSpawnerActivator) {
    _ballSpawnerActivator = ballSpawnerActivator;
}

void BallLaunchButton::OnPointerDown(Engine::PointerEventData&) {
    ShowHeld(true);
    _ballSpawnerActivator->TryActivateSpawner();
}

void BallLaunchButton::OnPointerUp(Engine::PointerEventData&) {
    ShowHeld(false);
    _ballSpawnerActivator->StopSpawner();
}

// Hides the indicator so that a button disabled during a press does not reappear looking held.
void BallLaunchButton::OnDisable() { ShowHeld(false); }

void BallLaunchButton::ShowHeld(bool held) {
    // The indicator is optional, and its active state is set only when it really changes.
    if (Engine::SceneObject* indicator = _heldIndicator.get(); indicator != nullptr && indicator->activeSelf() != held) {
        indicator->SetActive(held);
    }
}

}  // namespace Core::UI

ENGINE_REGISTER_TYPE(Core::UI::BallLaunchButton, "Core.UI.BallLaunchButton")
    .Base<Engine::ScriptedComponent>()
    .Interface<Engine::IPointerDownHandler>()
    .Interface<Engine::IPointerUpHandler>()
    .Field("_heldIndicator", &Core::UI::BallLaunchButton::_heldIndicator)
    .Method("Construct", &Core::UI::BallLaunchButton::Construct);
