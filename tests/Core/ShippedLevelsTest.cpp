#include <gtest/gtest.h>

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

// The shipped game scene and levels, played by holding fire from the start.
class ShippedLevelsTest : public EngineTest {
protected:
    LevelManager& LoadLevel(int number) {
        engine().storedSettings().SetInt(LevelManager::LevelNumberKey, number);
        auto& content = OpenShippedContent(engine());
        Engine::InstantiateAll(content.LoadScene("scenes/Game.scene.json"));
        LevelManager& manager = *Engine::FindObjectsOfType<LevelManager>().front();
        manager.LevelWin.Subscribe(this, [this] { ++won_; });
        manager.LevelLose.Subscribe(this, [this] { ++lost_; });
        return manager;
    }

    int won_ = 0;
    int lost_ = 0;
};

TEST_F(ShippedLevelsTest, TheFirstTwoLevelsAreWonByHoldingFire) {
    for (int number = 0; number < 2; ++number) {
        SCOPED_TRACE(number);
        RestartEngine();
        won_ = lost_ = 0;
        LevelManager& manager = LoadLevel(number);
        manager.BallSpawner()->StartSpawn();
        RunFor(20);
        EXPECT_EQ(won_, 1);
        EXPECT_EQ(lost_, 0);
    }
}

TEST_F(ShippedLevelsTest, TheSecondLevelIsWonOnlyThroughItsBuiltInBand) {
    LevelManager& manager = LoadLevel(1);
    const std::vector<Core::Rubber::RubberBand*> bands = Engine::FindObjectsOfType<Core::Rubber::RubberBand>();
    ASSERT_EQ(bands.size(), 1u);
    bands.front()->KillRubber();
    manager.BallSpawner()->StartSpawn();
    RunFor(20);
    EXPECT_EQ(won_, 0);
    EXPECT_EQ(lost_, 1);
}

}  // namespace

TEST_F(ShippedLevelsTest, TheThirdLevelNeedsABandBetweenItsTwoRightPins) {
    LevelManager& manager = LoadLevel(2);
    manager.BallSpawner()->StartSpawn();
    RunFor(20);
    EXPECT_EQ(lost_, 1);

    RestartEngine();
    won_ = lost_ = 0;
    LevelManager& again = LoadLevel(2);
    Tick();
    Core::Rubber::Pin* low = nullptr;
    Core::Rubber::Pin* high = nullptr;
    for (Core::Rubber::Pin* pin : Engine::FindObjectsOfType<Core::Rubber::Pin>()) {
        if (pin->name() == "Pin Low") low = pin;
        if (pin->name() == "Pin High") high = pin;
    }
    ASSERT_TRUE(low != nullptr && high != nullptr);
    auto& manipulator = *Engine::FindObjectsOfType<Core::Rubber::RubbersManipulator>().front();
    manipulator.StartPlacingAt(low);
    Tick();
    manipulator.DragRubberTo(high->AttachPoint());
    RunFor(0.2f);
    manipulator.PlaceRubberOnPin(high);
    RunFor(1);
    again.BallSpawner()->StartSpawn();
    RunFor(20);
    EXPECT_EQ(won_, 1);
}
