#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AppProcess.h"
#include "Support/TempDirectory.h"

namespace {

using AppTests::ProcessResult;
using Strings = std::vector<std::string>;

const std::filesystem::path kScripts = std::filesystem::path(ELASTICA_SOURCE_DIR) / "tests" / "input-scripts";

// Runs of the shipped game, headless, on one data directory per test.
class GameRunTest : public ::testing::Test {
protected:
    GameRunTest() : directory_(MakeTempDirectory("elastica-game")) {}
    ~GameRunTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    ProcessResult Play(Strings arguments) {
        arguments.insert(arguments.begin(), {"--headless", "--data-dir", (directory_ / "data").string()});
        ProcessResult result = AppTests::RunProcess(AppTests::ElasticaPath(), arguments, directory_);
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result;
    }
    std::filesystem::path File(const std::string& name) const { return directory_ / name; }

private:
    std::filesystem::path directory_;
};

TEST_F(GameRunTest, HoldingFireWinsTheFirstLevelAndTheMoneyAndLevelSurviveIntoTheNextRun) {
    const ProcessResult first = Play({"--level", "0", "--hold-fire", "--seconds", "20"});
    EXPECT_EQ(first.out, "level 1 started\nlevel 1 won: stars 3, reward 40, money 40\n");
    const ProcessResult second = Play({"--hold-fire", "--seconds", "20"});
    EXPECT_EQ(second.out, "level 1 started\nlevel 1 won: stars 3, reward 40, money 80\n");

    Play({"--level", "2", "--seconds", "1"});
    const ProcessResult stored = Play({"--seconds", "1"});
    EXPECT_EQ(stored.out, "level 3 started\n") << "the stored level number is played";
}

TEST_F(GameRunTest, TheSecondLevelIsLostWithoutItsBandAndWonWithIt) {
    EXPECT_EQ(Play({"--level", "1", "--hold-fire", "--seconds", "20"}).out,
              "level 2 started\nlevel 2 won: stars 3, reward 40, money 40\n");
}

TEST_F(GameRunTest, TheCommittedInputScriptsWinTheirLevels) {
    struct Case {
        const char* script;
        const char* out;
    };
    for (const Case c : {Case{"place-band.json", "level 3 started\nlevel 3 won: stars 3, reward 50, money 50\n"},
                         Case{"slice-band.json", "level 2 started\nlevel 2 won: stars 3, reward 40, money 90\n"}}) {
        EXPECT_EQ(Play({"--input-script", (kScripts / c.script).string(), "--seconds", "12"}).out, c.out) << c.script;
    }
}

TEST_F(GameRunTest, AutoplayWinsTheFirstLevelsByTheirHints) {
    EXPECT_EQ(Play({"--autoplay", "--seconds", "60"}).out,
              "level 1 started\nlevel 1 won: stars 3, reward 40, money 40\n"
              "level 2 started\nlevel 2 won: stars 3, reward 40, money 80\n"
              "level 3 started\nlevel 3 won: stars 3, reward 50, money 130\n");
}

TEST_F(GameRunTest, AWindowedRunDragsABandFromAScriptAndTakesAScreenshot) {
    if (!AppTests::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    const ProcessResult result = AppTests::RunWindowed(
        {"--data-dir", File("window-data").string(), "--input-script", (kScripts / "place-band.json").string(),
         "--seconds", "2.5", "--screenshot", File("window.png").string()},
        File(""));
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_GT(AppTests::ReadBytes(File("window.png")).size(), 1000u);
}

}  // namespace
