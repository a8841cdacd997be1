#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::Levels {
class LevelManager;
}

namespace Core::Analytics {

// Reports each attempt at one of the three tutorial levels, and winning the last of them.
class TutorialAnalytics : public Engine::ScriptedComponent {
public:
    void Construct(Levels::LevelManager* levelManager);

    // The tutorial levels are the stored levels 0 to LastTutorialLevel.
    static constexpr int LastTutorialLevel = 2;

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(TutorialAnalytics)
    void OnLevelStarted();
    void OnLevelWin();

    Engine::Ref<Levels::LevelManager> _levelManager;
};

}  // namespace Core::Analytics
