#pragma once

#include <iosfwd>

#include "Engine/Core/Ref.h"

namespace Core::Levels {
class LevelManager;
}

namespace Engine {
class Runtime;
}

namespace App {

// Follows the level manager of every loaded scene: prints one line per level
// event ("level 2 started", "level 2 won: stars 3, reward 40, money 140",
// "level 2 lost") and, with hold-fire, presses the launch button as the
// level starts and holds it: the cannon fires after the start delay, unless
// a tutorial keeps it off (then it stays off, as for a finger already down).
class LevelReport {
public:
    LevelReport(Engine::Runtime& runtime, std::ostream* out, bool holdFire);
    ~LevelReport();
    LevelReport(const LevelReport&) = delete;
    LevelReport& operator=(const LevelReport&) = delete;

private:
    void OnSceneLoaded(int index);
    void OnLevelStarted();
    void OnLevelWin();
    void OnLevelLose();
    long long ShownLevelNumber() const;

    Engine::Runtime& runtime_;
    std::ostream* out_;
    bool holdFire_;
    Engine::Ref<Core::Levels::LevelManager> manager_;
};

}  // namespace App
