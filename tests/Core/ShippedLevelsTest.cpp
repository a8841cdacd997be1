/*
 * Plays shipped levels to their end with given bands in place and checks whether they are won or
 * lost. Each parameter set names a stored level number, the bands to place and the expected
 * outcome. The test loads the level, places the bands through the manipulator, starts the cannon
 * and then reads the win and loss counters that the level manager's events have raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Core/BallHandling/BallSpawner.h"
#include "Core/Levels/LevelManager.h"
#include "Core/Rubber/Pin.h"
#include "Core/Rubber/RubberBand.h"
#include "Core/Rubber/RubbersManipulator.h"
#include "Core/ShippedContent.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/StoredSettings.h"
#include "Support/EngineTest.h"

namespace {

using Core::Levels::LevelManager;
using Core::Rubber::Pin;

// The shipped game scene and its first three levels, played with the cannon
// switched on by hand (past the tutorial's hold) and firing without pause, so
// that only the bands decide the outcome.
class ShippedLevelsTest : public EngineTest {
protected:
    LevelManager& LoadLevel(int number) {
        // The number is stored before the scene is instantiated, so that the level manager finds
        // it there when it starts.
        engine().storedSettings().SetInt(LevelManager::LevelNumberKey, number);
        auto& content = OpenShippedContent(engine());
        Engine::InstantiateAll(content.LoadScene("scenes/Game.scene.json"));
        LevelManager& manager = *Engine::FindObjectsOfType<LevelManager>().front();
        // Subscribed before the first tick, so no outcome can slip past the counters.
        manager.LevelWin.Subscribe(this, [this] { ++won_; });
        manager.LevelLose.Subscribe(this, [this] { ++lost_; });
        Tick();
        return manager;
    }

    static Pin& PinNamed(const std::string& name) {
        for (Pin* pin : Engine::FindObjectsOfType<Pin>()) {
            if (pin->name() == name) return *pin;
        }
        throw std::logic_error("no pin " + name);
    }

    void PlaceBand(const std::string& from, const std::string& to) {
        auto& manipulator = *Engine::FindObjectsOfType<Core::Rubber::RubbersManipulator>().front();
        // Follows the steps of a finger: take a band at one pin, drag it to the other, then let it
        // connect. The waits give the physics time to follow each step.
        manipulator.StartPlacingAt(&PinNamed(from));
        Tick();
        manipulator.DragRubberTo(PinNamed(to).AttachPoint());
        RunFor(0.2f);
        manipulator.PlaceRubberOnPin(&PinNamed(to));
        RunFor(1);
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(PinNamed(from).HasConnected(&PinNamed(to)));
    }

    int won_ = 0;
    int lost_ = 0;
};

struct LevelCase {
    int level;
    std::vector<std::pair<std::string, std::string>> bands;
    bool wins;
};

class ShippedLevelOutcomeTest : public ShippedLevelsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ShippedLevelOutcomeTest, OnlyTheTaughtBandWinsTheLevel) {
    LevelManager& manager = LoadLevel(GetParam().level);
    for (const auto& [from, to] : GetParam().bands) PlaceBand(from, to);
    manager.BallSpawner()->SetEnabled(true);
    manager.BallSpawner()->StartSpawn();
    RunFor(20);
    // Exact counts make a repeated event fail as well as a missing one.
    EXPECT_EQ(won_, GetParam().wins ? 1 : 0);
    EXPECT_EQ(lost_, GetParam().wins ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    FirstLevels, ShippedLevelOutcomeTest,
    ::testing::Values(LevelCase{0, {}, false}, LevelCase{0, {{"Pin Low", "Pin High"}}, true},
                      // The built-in band blocks the shot; slicing it wins (the slice tutorial's test plays that).
                      LevelCase{1, {}, false},
                      LevelCase{2, {}, false}, LevelCase{2, {{"Pin High", "Pin Left"}}, false},
                      LevelCase{2, {{"Pin Low", "Pin Middle"}}, false}, LevelCase{2, {{"Pin Low", "Pin High"}}, true}));

}  // namespace
