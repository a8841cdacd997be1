#include "Core/UI/BallLaunchButton.h"

#include "Core/BallHandling/BallSpawnerActivator.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::UI {

void BallLaunchButton::Construct(BallHandling::BallSpawnerActivator* ballSpawnerActivator) {
    _ballSpawnerActivator = ballSpawnerActivator;
}

void BallLaunchButton::OnPointerDown(Engine::PointerEventData&) { _ballSpawnerActivator->TryActivateSpawner(); }

void BallLaunchButton::OnPointerUp(Engine::PointerEventData&) { _ballSpawnerActivator->StopSpawner(); }

}  // namespace Core::UI

ENGINE_REGISTER_TYPE(Core::UI::BallLaunchButton, "Core.UI.BallLaunchButton")
    .Base<Engine::ScriptedComponent>()
    .Interface<Engine::IPointerDownHandler>()
    .Interface<Engine::IPointerUpHandler>()
    .Method("Construct", &Core::UI::BallLaunchButton::Construct);
