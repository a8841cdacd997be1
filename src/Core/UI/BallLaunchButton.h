#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "Engine/UI/PointerHandlers.h"

namespace Core::BallHandling {
class BallSpawnerActivator;
}

namespace Core::UI {

// The on-screen launch button: press and hold to fire, as on the play area.
// While it is held its held indicator (an authored object, such as a glowing
// ring) shows.
class BallLaunchButton : public Engine::ScriptedComponent,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler {
public:
    void Construct(BallHandling::BallSpawnerActivator* ballSpawnerActivator);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    void OnDisable() override;

private:
    ENGINE_REFLECT(BallLaunchButton)
    void ShowHeld(bool held);

    Engine::Ref<BallHandling::BallSpawnerActivator> _ballSpawnerActivator;
    Engine::Ref<Engine::SceneObject> _heldIndicator;
};

}  // namespace Core::UI
