#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/UI/PointerHandlers.h"

namespace Core::BallHandling {
class BallSpawnerActivator;
}

namespace Core::UI {

// The on-screen launch button: press and hold to fire, as on the play area.
class BallLaunchButton : public Engine::ScriptedComponent,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler {
public:
    void Construct(BallHandling::BallSpawnerActivator* ballSpawnerActivator);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

private:
    Engine::Ref<BallHandling::BallSpawnerActivator> _ballSpawnerActivator;
};

}  // namespace Core::UI
