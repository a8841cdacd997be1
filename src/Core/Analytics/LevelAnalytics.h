#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::Levels {
class LevelManager;
}

namespace Core::Analytics {

// Reports the start (once per installation), win and loss of every level from the
// minimum level on; the tutorial levels before it are TutorialAnalytics' business.
class LevelAnalytics : public Engine::ScriptedComponent {
public:
    void Construct(Levels::LevelManager* levelManager);

    static constexpr const char* LevelStartKeyPrefix = "LevelStart";

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(LevelAnalytics)
    void OnLevelStarted();
    void OnLevelWin();
    void OnLevelLose();

    // Compared with the 0-based stored level number.
    int _minLevelToTrack = 3;
    Engine::Ref<Levels::LevelManager> _levelManager;
};

}  // namespace Core::Analytics
