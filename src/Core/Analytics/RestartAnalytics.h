#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::Levels {
class LevelManager;
}

namespace Core::Analytics {

// Reports a press of the restart button, which is bound to SendRestartEvent.
class RestartAnalytics : public Engine::ScriptedComponent {
public:
    void Construct(Levels::LevelManager* levelManager);

    void SendRestartEvent();

private:
    ENGINE_REFLECT(RestartAnalytics)

    Engine::Ref<Levels::LevelManager> _levelManager;
};

}  // namespace Core::Analytics
