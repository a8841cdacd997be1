/*
 * Plays the levels of the shipped list in separate headless processes and reads the results from
 * the printed lines. One test lets autoplay go through the list in a single long run, the other
 * starts each level after the tutorials by itself with Fire held. The data directory is deleted
 * before a run, so no run depends on the progress of an earlier one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppProcess.h"
#include "Support/TempDirectory.h"

namespace {

using AppTests::ProcessResult;
using Strings = std::vector<std::string>;

// The levels before this one are the tutorials.
constexpr int kFirstLevelAfterTutorials = 4;

int ShippedLevelCount() {
    std::ifstream file(std::filesystem::path(ELASTICA_SOURCE_DIR) / "content" / "levels" / "LevelList.asset.json");
    return static_cast<int>(nlohmann::json::parse(file)["fields"]["_levelConfigs"].size());
}

// The shipped levels played headless, each run on a fresh data directory.
class ShippedLevelsRunTest : public ::testing::Test {
protected:
    ShippedLevelsRunTest() : directory_(MakeTempDirectory("elastica-levels")) {}
    ~ShippedLevelsRunTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    ProcessResult Play(Strings arguments) {
        // Has to come before the program starts. Without it a later run in the same test would
        // begin with the money and level number stored by the one before.
        std::filesystem::remove_all(directory_ / "data");
        arguments.insert(arguments.begin(), {"--headless", "--data-dir", (directory_ / "data").string()});
        ProcessResult result = AppTests::RunProcess(AppTests::ElasticaPath(), arguments, directory_);
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result;
    }

private:
    std::filesystem::path directory_;
};

TEST_F(ShippedLevelsRunTest, AutoplayWinsEveryLevelInOrderWithThreeStarsByItsHints) {
    const std::string out = Play({"--autoplay", "--seconds", "1200"}).out;
    const std::regex ending("level (\\d+) (won: stars (\\d)|lost)");
    Strings endings;
    // Collects the endings in the order they were printed, each cut off after its stars, so both
    // the order and the result can be compared.
    for (auto it = std::sregex_iterator(out.begin(), out.end(), ending); it != std::sregex_iterator(); ++it) {
        endings.push_back((*it)[0]);
    }
    const int levels = ShippedLevelCount();
    // Stops here on a wrong count, since the loop below reads one ending per level.
    ASSERT_EQ(static_cast<int>(endings.size()), levels) << out;
    for (int level = 1; level <= levels; ++level) {
        EXPECT_EQ(endings[level - 1], "level " + std::to_string(level) + " won: stars 3");
    }
}

TEST_F(ShippedLevelsRunTest, HoldingFireWithNothingChangedWinsNoLevelAfterTheTutorialsWithThreeStars) {
    for (int level = kFirstLevelAfterTutorials; level <= ShippedLevelCount(); ++level) {
        // Levels are started by index, so level 4 is index 3.
        const std::string out = Play({"--level", std::to_string(level - 1), "--hold-fire", "--seconds", "30"}).out;
        EXPECT_EQ(out.find("won: stars 3"), std::string::npos) << out;
        const std::string name = "level " + std::to_string(level);
        EXPECT_TRUE(out.find(name + " lost") != std::string::npos || out.find(name + " won") != std::string::npos)
            << "the level ends: " << out;
    }
}

}  // namespace
