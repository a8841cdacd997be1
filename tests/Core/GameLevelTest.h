#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Core/BallHandling/Ball.h"
#include "Core/BallHandling/BallBin.h"
#include "Core/BallHandling/BallSpawner.h"
#include "Core/Economics/MoneyStorage.h"
#include "Core/Levels/LevelManager.h"
#include "Core/Rubber/Pin.h"
#include "Engine/Input/PointerQueue.h"
#include "Engine/Math/Vector3.h"
#include "Support/EngineTest.h"

// A level written per test, played through the engine in the shipped game
// scene with the shipped ball, cannon, bin, pin, band and play-area templates,
// wired by the injection framework as in the game.
class GameLevelTest : public EngineTest {
public:
    struct LevelLayout {
        int balls = 10;
        std::string minBalls = "[3, 5, 7, 9]";
        std::string reward = "[10, 20, 30, 40]";
        // The shipped level 1 layout: every ball lands in the bin.
        std::string binPosition = "[5.25, 0.6, 0]";
        // Pins as "name": [x, y] and the pin pairs of built-in bands.
        std::vector<std::pair<std::string, Engine::Vector3>> pins;
        std::vector<std::pair<std::string, std::string>> bands;
        // Hints as pin names and whether the hint is unlocked.
        std::vector<std::tuple<std::string, std::string, bool>> hints;
        bool showUseless = true;
    };

protected:

    // Writes five levels of `layout` (the shipped scene continues at index 3
    // after the last) and loads the game scene with the stored level number.
    void LoadGame(const LevelLayout& layout);
    // A bin far below the cannon's reach: every ball leaves the play area.
    static LevelLayout MissingLevel();

    Core::Levels::LevelManager& manager() const { return *manager_; }
    Core::BallHandling::BallSpawner& cannon() const { return *manager_->BallSpawner(); }
    Core::BallHandling::BallBin& bin() const { return *manager_->BallBin(); }
    Core::Economics::MoneyStorage& money() const { return *money_; }
    // The level's pin of that name.
    static Core::Rubber::Pin& PinNamed(const std::string& name);
    // A shipped ball launched from `position` along `direction`, as the cannon launches one.
    static Core::BallHandling::Ball& LaunchBall(const Engine::Vector3& position, const Engine::Vector3& direction);
    // One pointer event at the screen point where the main camera sees `world`, then one frame.
    void PushPointer(Engine::PointerPhase phase, const Engine::Vector3& world);

    // Counts of the level events since LoadGame.
    int started_ = 0;
    int won_ = 0;
    int lost_ = 0;
    int allTerminal_ = 0;

private:
    Core::Levels::LevelManager* manager_ = nullptr;
    Core::Economics::MoneyStorage* money_ = nullptr;
};
