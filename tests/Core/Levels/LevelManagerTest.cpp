/*
 * Plays levels from the first ball to the win or loss and checks which outcome events are raised,
 * how often, and what stars and money follow. A test describes a level in a LevelLayout, loads it,
 * starts the cannon and lets time run, while counters such as won_, lost_ and allTerminal_ gather
 * the events. The last two tests store a level number before loading and check how numbers map to
 * the levels in the list.
 */
#include <gtest/gtest.h>

#include "Core/BallHandling/Ball.h"
#include "Core/GameLevelTest.h"
#include "Core/Levels/LevelConfig.h"
#include "Core/Levels/LevelList.h"
#include "Engine/Platform/StoredSettings.h"

namespace {

using Core::BallHandling::Ball;
using Core::Levels::LevelManager;

class LevelManagerTest : public GameLevelTest {
protected:
    // A launched ball counts as flying until it is collected or dead; balls still in the bank are
    // not included.
    int FlyingBalls() const {
        int flying = 0;
        for (const auto& ball : cannon().BallsLaunched()) flying += ball->IsCollected() || ball->IsDead() ? 0 : 1;
        return flying;
    }
    // Has to run before LoadGame, which picks the level by this number.
    void StoreLevelNumber(int number) { engine().storedSettings().SetInt(LevelManager::LevelNumberKey, number); }
};

TEST_F(LevelManagerTest, AZeroBallLevelEndsInItsFirstFrame) {
    LevelLayout layout;
    layout.balls = 0;
    LoadGame(layout);
    EXPECT_EQ(cannon().BallsLeft(), 0);
    cannon().StartSpawn();
    Tick();
    EXPECT_EQ(started_, 1);
    EXPECT_EQ(allTerminal_, 1);
    EXPECT_EQ(lost_, 1);
    Tick(30);
    EXPECT_EQ(allTerminal_, 1) << "raised once";
    EXPECT_EQ(cannon().BallsLaunched().size(), 0u) << "an empty bank launches nothing";
}

TEST_F(LevelManagerTest, ThreeStarsWinAtOnceWhileBallsStillFly) {
    LevelLayout layout;
    // The entries are the balls needed to win with 0, 1, 2 and 3 stars. The fourth collected ball
    // therefore ends the level, with six of the ten still to come.
    layout.minBalls = "[1, 2, 3, 4]";
    LoadGame(layout);
    cannon().StartSpawn();
    int flyingAtWin = -1;
    manager().LevelWin.Subscribe(&flyingAtWin, [&] { flyingAtWin = FlyingBalls() + cannon().BallsLeft(); });
    RunFor(8);
    EXPECT_EQ(won_, 1);
    EXPECT_EQ(lost_, 0);
    EXPECT_GT(flyingAtWin, 0);
    EXPECT_EQ(bin().BallsCollected(), 10);
    EXPECT_EQ(allTerminal_, 1) << "the later end of the balls changes nothing";
    EXPECT_EQ(manager().GetFinalStarCount(), 3);
    EXPECT_EQ(money().Value(), 40) << "the reward is paid once";
}

TEST_F(LevelManagerTest, CollectingExactlyTheMinimumWinsWithNoStars) {
    LevelLayout layout;
    layout.balls = 3;
    layout.minBalls = "[3, 4, 5, 6]";
    layout.reward = "[7, 20, 30, 40]";
    LoadGame(layout);
    // Money held beforehand shows that the reward is added: 100 + 7, the entry for zero stars,
    // gives 107.
    money().Add(100);
    cannon().StartSpawn();
    RunFor(6);
    EXPECT_EQ(won_, 1);
    EXPECT_EQ(manager().GetFinalStarCount(), 0);
    EXPECT_FLOAT_EQ(manager().GetRuntimeStarCount(), 0.0f);
    EXPECT_EQ(money().Value(), 107);
}

TEST_F(LevelManagerTest, ALossPaysNothing) {
    LoadGame(MissingLevel());
    int died = 0;
    // Each spawn subscribes to the newest ball, which relies on the ball being in BallsLaunched
    // before BallSpawned is raised.
    cannon().BallSpawned.Subscribe(&died, [&] { cannon().BallsLaunched().back()->Died.Subscribe(&died, [&] { ++died; }); });
    cannon().StartSpawn();
    RunFor(12);
    EXPECT_EQ(cannon().BallsLaunched().size(), 10u);
    EXPECT_EQ(allTerminal_, 1);
    EXPECT_EQ(lost_, 1);
    EXPECT_EQ(won_, 0);
    // -1 marks a level not won, as 0 is a valid result of a win.
    EXPECT_EQ(manager().GetFinalStarCount(), -1);
    EXPECT_EQ(money().Value(), 0);
    for (const auto& ball : cannon().BallsLaunched()) EXPECT_TRUE(ball->IsDead());
    EXPECT_EQ(died, 0) << "leaving the play area kills silently";
}

TEST_F(LevelManagerTest, ChangeLevelNumber) {
    struct Case {
        int stored;
        int delta;
        int expected;
    };
    // Five levels in the list.
    for (const Case c : {Case{0, -1, 6}, Case{0, 1, 1}, Case{2, 1, 3}, Case{2, 0, 2}, Case{1, -1, 0}}) {
        RestartEngine();
        StoreLevelNumber(c.stored);
        LoadGame(LevelLayout{});
        manager().ChangeLevelNumber(c.delta);
        EXPECT_EQ(manager().LevelNumber(), c.expected) << c.stored << " + " << c.delta;
    }
}

TEST_F(LevelManagerTest, AfterTheLastLevelPlayContinuesCyclicallyFromTheAfterLastIndex) {
    // Five levels, continuing at index 3: numbers 5, 6, 7 play 3, 4, 3.
    const char* expected[] = {"First", "Second", "Third", "Fourth", "Fifth", "Fourth", "Fifth", "Fourth"};
    for (int number = 0; number < 8; ++number) {
        RestartEngine();
        StoreLevelNumber(number);
        LoadGame(LevelLayout{});
        EXPECT_EQ(manager().LevelConfig()->path(), std::string("tests/") + expected[number] + ".asset.json")
            << "level number " << number;
    }
}

}  // namespace
