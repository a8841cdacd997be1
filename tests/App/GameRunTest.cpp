/*
 * Plays the shipped game to its outcome in separate processes and checks the lines it prints, such
 * as "level 1 won", along with its stored analytics events and gallery pictures. Runs within one
 * test share a data directory, so money and the level number pass from one run to the next, and
 * the order of the runs matters where a test expects totals. Some input comes from scripts in the
 * source tree; for the timing levels it is computed from pin positions in the level files. Level
 * numbers in the output count from 1, while --level counts from 0.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppProcess.h"
#include "Engine/Platform/Analytics/Client.h"
#include "Engine/Platform/Analytics/EventQueue.h"
#include "Support/TempDirectory.h"

namespace {

using AppTests::ProcessResult;
using Strings = std::vector<std::string>;

const std::filesystem::path kScripts = std::filesystem::path(ELASTICA_SOURCE_DIR) / "tests" / "input-scripts";
// The levels before this one are the tutorials.
constexpr int kFirstLevelAfterTutorials = 4;

// Counts the entries of the level list at run time, so tests that loop over the levels follow the
// content when levels are added or removed.
int ShippedLevelCount() {
    std::ifstream file(std::filesystem::path(ELASTICA_SOURCE_DIR) / "content" / "levels" / "LevelList.asset.json");
    return static_cast<int>(nlohmann::json::parse(file)["fields"]["_levelConfigs"].size());
}

// Runs of the shipped game, headless, on one data directory per test.
class GameRunTest : public ::testing::Test {
protected:
    GameRunTest() : directory_(MakeTempDirectory("elastica-game")) {}
    ~GameRunTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    // The data directory is deliberately not emptied here, since the tests on stored progress need
    // what the previous run left. An unclean exit is reported at once, yet the result is still
    // returned for the caller's own checks.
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

TEST_F(GameRunTest, TheTutorialScriptsWinTheirLevelsAndTheMoneyAndLevelSurviveIntoTheNextRun) {
    struct Case {
        const char* script;
        const char* out;
    };
    // The money adds up over the three runs: 40, then 40 + 40 = 80, then 80 + 50 = 130. A run that
    // lost the stored sum would print its reward alone as the total.
    for (const Case c : {Case{"tutorial-1.json", "level 1 started\nlevel 1 won: stars 3, reward 40, money 40\n"},
                         Case{"tutorial-2.json", "level 2 started\nlevel 2 won: stars 3, reward 40, money 80\n"},
                         Case{"tutorial-3.json", "level 3 started\nlevel 3 won: stars 3, reward 50, money 130\n"}}) {
        EXPECT_EQ(Play({"--input-script", (kScripts / c.script).string(), "--seconds", "14"}).out, c.out) << c.script;
    }

    // Index 2 is the level printed as 3. The run after it names no level, so it can print level 3
    // only from what was stored.
    Play({"--level", "2", "--seconds", "1"});
    const ProcessResult stored = Play({"--seconds", "1"});
    EXPECT_EQ(stored.out, "level 3 started\n") << "the stored level number is played";
}

TEST_F(GameRunTest, HoldingFireOnATutorialLevelFiresNothingBeforeItsGesture) {
    for (const char* level : {"0", "1", "2"}) {
        const ProcessResult run = Play({"--level", level, "--hold-fire", "--seconds", "20"});
        // The output must be exactly this line: any win or loss within the 20 seconds would add
        // another. Index "0" is printed as level 1.
        EXPECT_EQ(run.out, "level " + std::to_string(std::stoi(level) + 1) + " started\n");
    }
}

TEST_F(GameRunTest, AutoplayDoesEachTutorialsGestureAndWinsTheFirstLevels) {
    const std::string tutorials =
        "level 1 started\nlevel 1 won: stars 3, reward 40, money 40\n"
        "level 2 started\nlevel 2 won: stars 3, reward 40, money 80\n"
        "level 3 started\nlevel 3 won: stars 3, reward 50, money 130\n";
    // Autoplay goes on to later levels in the remaining time, so just the beginning is compared.
    // Output shorter than expected makes a shorter prefix and fails too.
    EXPECT_EQ(Play({"--autoplay", "--seconds", "120"}).out.substr(0, tutorials.size()), tutorials);

    // The tutorial reporter followed the real tutorials.
    Strings events;
    // Opens the queue file that the finished run left in its data directory. The program must have
    // ended first, which Play ensures by waiting for it.
    Engine::Analytics::EventQueue queue(File("data") / Engine::Analytics::Client::QueueFileName);
    for (const auto& event : queue.Oldest(1000)) {
        const std::string name = nlohmann::json::parse(event.body)["event_type"];
        // Other events are passed over, so the comparison below covers the order and number of the
        // tutorial events alone.
        if (name.starts_with("tutorial")) events.push_back(name);
    }
    EXPECT_EQ(events, (Strings{"tutorial_1_started", "tutorial_2_started", "tutorial_3_started", "tutorial_completed"}));
}

TEST_F(GameRunTest, AWindowedRunDragsABandFromAScriptAndTakesAScreenshot) {
    if (!AppTests::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    const ProcessResult result = AppTests::RunWindowed(
        {"--data-dir", File("window-data").string(), "--input-script", (kScripts / "tutorial-1.json").string(),
         "--seconds", "2.5", "--screenshot", File("window.png").string()},
        File(""));
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_GT(AppTests::ReadBytes(File("window.png")).size(), 1000u);
}

TEST_F(GameRunTest, AutoplayWinsEveryLevelInOrderWithThreeStarsByItsHints) {
    const std::string out = Play({"--autoplay", "--seconds", "1200"}).out;
    // Matches a win up to its stars or a loss. The full match is kept, so "level 3 won: stars 3,
    // reward 50" becomes "level 3 won: stars 3".
    const std::regex ending("level (\\d+) (won: stars (\\d)|lost)");
    Strings endings;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), ending); it != std::sregex_iterator(); ++it) {
        endings.push_back((*it)[0]);
    }
    const int levels = ShippedLevelCount();
    // One ending per level: a lost level that was played again would add one. This also has to
    // stop the test, because the loop below indexes by level.
    ASSERT_EQ(static_cast<int>(endings.size()), levels) << out;
    for (int level = 1; level <= levels; ++level) {
        EXPECT_EQ(endings[level - 1], "level " + std::to_string(level) + " won: stars 3");
    }
}

TEST_F(GameRunTest, HoldingFireWithNothingChangedWinsNoLevelAfterTheTutorialsWithThreeStars) {
    for (int level = kFirstLevelAfterTutorials; level <= ShippedLevelCount(); ++level) {
        // The printed number is one above the index, so level 4 is started with --level 3.
        const std::string out = Play({"--level", std::to_string(level - 1), "--hold-fire", "--seconds", "30"}).out;
        EXPECT_EQ(out.find("won: stars 3"), std::string::npos) << out;
        const std::string name = "level " + std::to_string(level);
        // The word after the number matters: "level 4 won" cannot match inside "level 40 won".
        // Either result will do, but a level still running after 30 seconds fails.
        EXPECT_TRUE(out.find(name + " lost") != std::string::npos || out.find(name + " won") != std::string::npos)
            << "the level ends: " << out;
    }
}

nlohmann::json LevelTemplate(int level) {
    char name[32];
    // Two digits with a leading zero, as in Level05.template.json.
    std::snprintf(name, sizeof name, "Level%02d.template.json", level);
    std::ifstream file(std::filesystem::path(ELASTICA_SOURCE_DIR) / "content" / "levels" / name);
    return nlohmann::json::parse(file);
}

// An input script for `level` that drags a band between each pair of pins
// (named as in the level file), one after the other, and then holds Fire.
nlohmann::json BandsThenFire(int level, const std::vector<std::pair<std::string, std::string>>& bands) {
    const nlohmann::json objects = LevelTemplate(level);
    std::map<std::string, nlohmann::json> pins;
    for (const nlohmann::json& child : objects["children"]) {
        // Children without a name share the empty key, which does no harm because pins are looked
        // up by full name. A pin that is not in the level makes at() throw, which fails the test.
        pins[child.value("name", "")] = child["transform"]["position"];
    }
    nlohmann::json events = nlohmann::json::array();
    double time = 0.5;
    for (const auto& [from, to] : bands) {
        const nlohmann::json& a = pins.at("Pin " + from);
        const nlohmann::json& b = pins.at("Pin " + to);
        events.push_back({{"t", time}, {"type", "down"}, {"world", a}});
        // Ten moves spread evenly over half a second. From x = 0 to x = 4, step 5 has share 0.5
        // and gives x = 2 at 0.25 s after the press.
        for (int step = 1; step <= 10; ++step) {
            const double share = step / 10.0;
            nlohmann::json point = nlohmann::json::array();
            for (int axis = 0; axis < 3; ++axis) {
                point.push_back(a[axis].get<double>() + (b[axis].get<double>() - a[axis].get<double>()) * share);
            }
            events.push_back({{"t", time + 0.5 * share}, {"type", "move"}, {"world", point}});
        }
        // Released 0.1 s after the last move, which has already reached the second pin.
        events.push_back({{"t", time + 0.6}, {"type", "up"}, {"world", b}});
        // Leaves 1.4 s between one release and the next press. Two bands start at 0.5 and 2.5 s,
        // and Fire follows at 4.5 s.
        time += 2.0;
    }
    // No release follows, so the button stays held until the run ends.
    events.push_back({{"t", time}, {"type", "down"}, {"ui", "LaunchButton"}});
    return {{"level", level - 1}, {"events", events}};
}

TEST_F(GameRunTest, ATimingLevelGivesOneOrTwoStarsToABandPlacedWithoutRegardToItsMovingPart) {
    struct Case {
        int level;
        std::vector<std::pair<std::string, std::string>> careless;
    };
    // The letters are completed to pin names in the level file, so C becomes "Pin C". A level with
    // two pairs gets two bands, drawn in the order given.
    for (const Case& c : std::vector<Case>{
             {14, {{"C", "D"}}},
             {23, {{"C", "E"}}},
             {29, {{"F", "E"}}},
             {32, {{"B", "C"}, {"G", "D"}}},
             {34, {{"A", "D"}}},
         }) {
        const std::filesystem::path script = File("careless-" + std::to_string(c.level) + ".json");
        std::ofstream(script) << BandsThenFire(c.level, c.careless).dump();
        const std::string out = Play({"--input-script", script.string(), "--seconds", "30"}).out;
        const std::string name = "level " + std::to_string(c.level);
        // Both three stars and a loss fail: the band must be good enough to win but not to win
        // perfectly.
        EXPECT_TRUE(out.find(name + " won: stars 1") != std::string::npos ||
                    out.find(name + " won: stars 2") != std::string::npos)
            << out;
    }
}

// The width and height that a PNG file's header gives.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    const std::vector<unsigned char> bytes = AppTests::ReadBytes(file);
    // Too short to hold both numbers, the last of which ends at byte 24. The size 0 by 0 then
    // fails the caller's comparison without reading past the data.
    if (bytes.size() < 24) return {0, 0};
    auto number = [&](std::size_t at) { return bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]; };
    return {number(16), number(20)};
}

TEST_F(GameRunTest, TheGalleryDrawsEveryLevelAndAContactSheetWithoutTouchingTheStoredProgress) {
    const ProcessResult run = AppTests::RunProcess(
        AppTests::ElasticaPath(), {"--gallery", File("gallery").string(), "--data-dir", File("player").string()}, File(""));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const int levels = ShippedLevelCount();
    // The first level, the first after the tutorials and the last stand for the rest.
    for (const int level : {1, 4, levels}) {
        char name[32];
        std::snprintf(name, sizeof name, "level-%02d.png", level);
        EXPECT_EQ(PngSize(File("gallery") / name), std::make_pair(540, 960)) << name;
    }
    // Six pictures to a row, each a quarter of a side, with 12 pixels around.
    const int rows = (levels + 5) / 6;
    // A quarter of 540x960 is 135x240. The width is 12 + 6 * 147 = 894, and two rows would be 12 +
    // 2 * 252 = 516 high.
    EXPECT_EQ(PngSize(File("gallery") / "contact-sheet.png"), std::make_pair(12 + 6 * (135 + 12), 12 + rows * (240 + 12)));
    EXPECT_FALSE(std::filesystem::exists(File("player"))) << "the gallery keeps its stored settings apart";
}

}  // namespace
