/*
 * Launches eight balls from the cannon at several frame rates and notes the frame of each launch,
 * to show that the interval holds without drift. Each rate starts with a restarted engine and a
 * freshly loaded level.
 */
#include "Core/BallHandling/BallSpawner.h"

#include <gtest/gtest.h>

#include <vector>

#include "Core/GameLevelTest.h"

namespace {

using BallSpawnerTest = GameLevelTest;

TEST_F(BallSpawnerTest, LaunchesAtTheAuthoredIntervalOfATenthOfASecondAtEveryFrameRateThatDividesIt) {
    struct Case {
        int framesPerSecond;
        int framesBetweenLaunches;
    };
    for (const Case c : {Case{60, 6}, Case{30, 3}, Case{50, 5}, Case{120, 12}, Case{20, 2}, Case{10, 1}}) {
        SCOPED_TRACE(c.framesPerSecond);
        RestartEngine();
        LevelLayout layout = MissingLevel();
        layout.balls = 8;
        LoadGame(layout);
        Tick();
        int frame = 0;
        std::vector<int> launchFrames;
        cannon().BallSpawned.Subscribe(this, [&] { launchFrames.push_back(frame); });
        cannon().StartSpawn();
        // The handler reads `frame` while the tick runs. At 60 frames per second the launches fall
        // on frames 1, 7, 13 and so on to 43, within the 48 frames run.
        for (frame = 1; frame <= 8 * c.framesBetweenLaunches; ++frame) {
            engine().Tick(1.0f / static_cast<float>(c.framesPerSecond));
        }
        ASSERT_EQ(launchFrames.size(), 8u);
        EXPECT_EQ(launchFrames.front(), 1) << "the first ball goes in the next frame";
        for (std::size_t i = 1; i < launchFrames.size(); ++i) {
            EXPECT_EQ(launchFrames[i] - launchFrames[i - 1], c.framesBetweenLaunches) << "launch " << i;
        }
    }
}

}  // namespace
