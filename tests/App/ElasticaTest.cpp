/*
 * Starts the built program as a separate process and judges it from outside: by its exit code, its
 * printed text and the bytes of the screenshots it writes. The fixture gives each test a temporary
 * directory that holds its scripts, pictures, content copies and captured output. Headless runs
 * pass through helpers that put their own options in front of the caller's, so a test lists just
 * what matters to it. Input files must be written before the run that reads them. Pictures are
 * compared byte for byte, which works because equal options and an equal seed must give equal
 * pictures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppProcess.h"
#include "Support/TempDirectory.h"

namespace {

using AppTests::ProcessResult;
using AppTests::ReadBytes;
using Strings = std::vector<std::string>;

// The content in the source tree, which these tests read or copy but do not change. A test that
// needs altered content edits a copy in its own directory.
const std::filesystem::path kContent = std::filesystem::path(ELASTICA_SOURCE_DIR) / "content";

class ElasticaTest : public ::testing::Test {
protected:
    ElasticaTest() : directory_(MakeTempDirectory("elastica-app")) {}
    // Removal reports through an error code because a destructor must not throw; a directory that
    // cannot be removed leaves the test's result as it is.
    ~ElasticaTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    ProcessResult Run(const Strings& arguments) {
        return AppTests::RunProcess(AppTests::ElasticaPath(), arguments, directory_);
    }
    // A headless run on its own data directory.
    ProcessResult RunHeadless(Strings arguments) {
        // Inserted at the front, so an option at the end of the caller's list keeps its value
        // right behind it. Repeated runs in one test share this data directory, and with it
        // whatever the program stored there.
        arguments.insert(arguments.begin(), {"--headless", "--data-dir", (directory_ / "data").string()});
        return Run(arguments);
    }
    // A headless run of the showcase scene.
    ProcessResult RunShowcase(Strings arguments) {
        // RunHeadless then puts its options before these, giving --headless, --data-dir, --content
        // and last the caller's arguments.
        arguments.insert(arguments.begin(), {"--content", ShowcaseContent().string()});
        return RunHeadless(arguments);
    }
    // A copy of the shipped content that starts with the showcase scene, so
    // that these tests see a scene that stays as it is while the game grows.
    std::filesystem::path ShowcaseContent() const {
        const std::filesystem::path copy = directory_ / "showcase-content";
        // The first call in a test makes the copy and later calls reuse it, so runs that are
        // compared read the same content.
        if (std::filesystem::exists(copy)) return copy;
        std::filesystem::copy(kContent, copy, std::filesystem::copy_options::recursive);
        nlohmann::json project = nlohmann::json::parse(std::ifstream(copy / "project.json"));
        // The braces build a JSON array with one element, so the scene list stays a list and the
        // showcase is its single entry.
        project["scenes"] = {"scenes/Showcase.scene.json"};
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a program can open it.
        std::ofstream(copy / "project.json") << project.dump();
        return copy;
    }
    // An empty name gives the test's directory itself, which the windowed test passes as its work
    // directory.
    std::filesystem::path File(const std::string& name) const { return directory_ / name; }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }

private:
    std::filesystem::path directory_;
};

TEST_F(ElasticaTest, AnUnknownOptionOrABadValuePrintsUsageAndExitsWithTwo) {
    // 1e39 is a valid JSON number and fits a double, but lies beyond the largest float, about
    // 3.4e38. The error must point at it as /events/0/world/1, the second coordinate of the first
    // event.
    Write("far.json", R"({"events": [{"t": 1, "type": "down", "world": [0, 1e39, 0]}]})");
    // Five MiB of spaces, 5,242,880 bytes, so the expected complaint is about the script's size
    // and not about its JSON.
    Write("huge.json", std::string(5 * 1024 * 1024, ' '));
    std::filesystem::create_directory(File("folder.json"));
    // Each case pairs a command line with text its error must contain. That text can be another
    // option than the one given: --at-frame alone must name --screenshot, which it depends on,
    // while frame 9 of a 5-frame run must name --at-frame. /dev/zero never ends, so it has to be
    // refused by its file type and not after reading it.
    const struct {
        Strings arguments;
        std::string named;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames"}, "--frames"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--window", "540"}, "--window"},
        {{"--window", "0x960"}, "--window"},
        {{"--safe-area", "0,0,10"}, "--safe-area"},
        {{"--seed", "-3"}, "--seed"},
        {{"--headless=yes"}, "--headless"},
        {{"--at-frame", "3"}, "--screenshot"},
        {{"--frames", "5", "--screenshot", "x.png", "--at-frame", "9"}, "--at-frame"},
        {{"--input-script", "/nonexistent/script.json"}, "/nonexistent/script.json"},
        {{"--input-script", "/dev/zero"}, "/dev/zero: not a regular file"},
        {{"--input-script", File("folder.json").string()}, "not a regular file"},
        {{"--input-script", File("huge.json").string()}, "an input script has at most"},
        {{"--input-script", File("far.json").string()}, "/events/0/world/1"},
        {{"--level", "2147483647"}, "--level"},
    };
    for (const auto& c : cases) {
        const ProcessResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments.front();
        EXPECT_NE(result.errors.find("usage: elastica"), std::string::npos) << result.errors;
        EXPECT_NE(result.errors.find(c.named), std::string::npos) << result.errors;
    }
}

TEST_F(ElasticaTest, HelpPrintsUsage) {
    const ProcessResult result = Run({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    // Help that was asked for goes to standard output with exit code 0, while the usage text after
    // a bad option is looked for in the error output.
    for (const char* option : {"--headless", "--frames", "--seconds", "--data-dir", "--screenshot", "--at-frame",
                               "--input-script", "--autoplay", "--window", "--safe-area", "--seed", "--content",
                               "--check-content"}) {
        EXPECT_NE(result.out.find(option), std::string::npos) << option;
    }
}

TEST_F(ElasticaTest, CheckContentPassesTheShippedContentAndNamesTheProblemInABrokenCopy) {
    const ProcessResult shipped = Run({"--check-content"});
    EXPECT_EQ(shipped.exitCode, 0) << shipped.errors;

    const std::filesystem::path copy = File("content");
    std::filesystem::copy(kContent, copy, std::filesystem::copy_options::recursive);
    // Opening the stream empties the copied file first, so the material consists of just this
    // text, with a word as its colour.
    std::ofstream(copy / "assets" / "materials" / "Coral.asset.json")
        << R"({"type": "Engine.Material", "fields": {"color": "red"}})";
    const ProcessResult broken = Run({"--check-content", "--content", copy.string()});
    // Faulty content ends with 1, which keeps it apart from the 2 of a bad command line.
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.errors.find("assets/materials/Coral.asset.json"), std::string::npos) << broken.errors;
    EXPECT_NE(broken.errors.find("/fields/color"), std::string::npos) << broken.errors;
}

TEST_F(ElasticaTest, TheCheckAndTheGameRefuseARestartIndexPastTheLevelListWithTheSameMessage) {
    const std::filesystem::path copy = File("content");
    std::filesystem::copy(kContent, copy, std::filesystem::copy_options::recursive);
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(copy / "scenes" / "Game.scene.json"));
    // A reference, so the edit below lands in `scene`. The indices are the same path that the
    // expected message spells out, and the type check after it stops the test if the scene has
    // been rearranged.
    nlohmann::json& manager = scene["objects"][0]["children"][4]["components"][1];
    ASSERT_EQ(manager["type"], "Core.Levels.LevelManager");
    const std::size_t levels =
        nlohmann::json::parse(std::ifstream(copy / "levels" / "LevelList.asset.json"))["fields"]["_levelConfigs"].size();
    // The count itself is the smallest index that is too large: with 10 levels the valid ones are
    // 0 to 9, and 10 must be refused.
    manager["fields"]["_levelNumberAfterLast"] = levels;
    std::ofstream(copy / "scenes" / "Game.scene.json", std::ios::trunc) << scene.dump();
    const std::string message =
        "scenes/Game.scene.json: /objects/0/children/4/components/1/fields/_levelNumberAfterLast: must be a level "
        "index from 0 to " + std::to_string(levels - 1) + " (the level list has " + std::to_string(levels) +
        " levels), not " + std::to_string(levels);

    const ProcessResult checked = Run({"--check-content", "--content", copy.string()});
    EXPECT_EQ(checked.exitCode, 1);
    EXPECT_NE(checked.errors.find(message), std::string::npos) << checked.errors;
    // Past the last level the game would divide by zero or read past the list.
    const ProcessResult played =
        RunHeadless({"--content", copy.string(), "--level", std::to_string(levels + 2), "--frames", "30"});
    // The exit code is not fixed here; -1 would mean that the process did not exit normally.
    EXPECT_NE(played.exitCode, -1) << "the game ended by a signal:\n" << played.errors;
    EXPECT_NE(played.errors.find(message), std::string::npos) << played.errors;
}

TEST_F(ElasticaTest, HeadlessScreenshotsAreTheSameForTheSameOptionsAndSeed) {
    // Takes one picture under its own name and returns its bytes. The extra options come last, and
    // a failed run is reported here, before its picture is compared.
    auto shot = [&](const std::string& name, Strings extra) {
        Strings arguments{"--frames", "60", "--screenshot", File(name).string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const ProcessResult result = RunShowcase(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return ReadBytes(File(name));
    };
    const std::vector<unsigned char> first = shot("first.png", {"--seed", "7"});
    ASSERT_GT(first.size(), 1000u);
    // A PNG file starts with one non-text byte followed by these three letters. The size check
    // above keeps the iterators inside the data.
    EXPECT_EQ(std::string(first.begin() + 1, first.begin() + 4), "PNG");
    EXPECT_EQ(shot("second.png", {"--seed", "7"}), first);
    EXPECT_NE(shot("other-seed.png", {"--seed", "8"}), first) << "the seed moves the particles";
    // The same seed at an earlier frame must differ, which shows that the picture depends on the
    // moment it is taken.
    EXPECT_NE(shot("early.png", {"--seed", "7", "--at-frame", "2"}), first);
}

TEST_F(ElasticaTest, AnInputScriptPressesTheButtonAtItsTime) {
    // The burst button's middle in a 540x960 picture; then a world point.
    Write("press.json", R"({"events": [
        {"t": 0.5, "type": "down", "screen": [270, 100]},
        {"t": 0.6, "type": "up", "screen": [270, 100]},
        {"t": 0.7, "type": "down", "world": [0, 0, 0]},
        {"t": 0.8, "type": "up", "world": [0, 0, 0]}]})");
    // Ends with --screenshot, so the first argument appended to a copy has to be the picture's
    // path.
    const Strings common{"--frames", "60", "--seed", "3", "--screenshot"};
    Strings pressed = common;
    pressed.insert(pressed.end(), {File("pressed.png").string(), "--input-script", File("press.json").string()});
    Strings idle = common;
    idle.push_back(File("idle.png").string());
    ASSERT_EQ(RunShowcase(pressed).exitCode, 0);
    ASSERT_EQ(RunShowcase(idle).exitCode, 0);
    EXPECT_NE(ReadBytes(File("pressed.png")), ReadBytes(File("idle.png")));
    // The same script once more: equal bytes show that the difference from the idle run comes from
    // the input and not from chance.
    Strings again = common;
    again.insert(again.end(), {File("again.png").string(), "--input-script", File("press.json").string()});
    ASSERT_EQ(RunShowcase(again).exitCode, 0);
    EXPECT_EQ(ReadBytes(File("again.png")), ReadBytes(File("pressed.png")));
}

TEST_F(ElasticaTest, ABadInputScriptNamesTheFileAndThePlace) {
    struct Case {
        const char* events;
        const char* place;
    };
    // The places count events from 0, so the unknown type in the second event is /events/1/type.
    // The last case gives one event two targets, and its error names the event as a whole.
    for (const Case c : {Case{R"([{"t": 1, "type": "down", "screen": [1, 2]}, {"t": 2, "type": "hover", "screen": [1, 2]}])",
                              "/events/1/type"},
                         Case{R"([{"t": 1, "type": "down", "ui": ""}])", "/events/0/ui"},
                         Case{R"([{"t": 1, "type": "down", "ui": "Fire", "screen": [1, 2]}])", "/events/0: expected exactly one"}}) {
        Write("bad.json", std::string(R"({"events": )") + c.events + "}");
        const ProcessResult result = RunHeadless({"--frames", "1", "--input-script", File("bad.json").string()});
        EXPECT_EQ(result.exitCode, 2) << c.events;
        EXPECT_NE(result.errors.find("bad.json"), std::string::npos) << result.errors;
        EXPECT_NE(result.errors.find(c.place), std::string::npos) << result.errors;
    }
}

TEST_F(ElasticaTest, TheWindowedBuildDrawsTheSamePictureAsAHeadlessRun) {
    if (!AppTests::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    // The first frame of both runs is 1/60 s long, so both show the same
    // moment; the window goes on for a few frames of real time.
    const Strings common{"--content", ShowcaseContent().string(), "--window", "270x480", "--seed", "5", "--screenshot"};
    // A data directory apart from the headless run's, so neither run can start from settings the
    // other stored.
    Strings windowed{"--data-dir", File("window-data").string(), "--frames", "5", "--at-frame", "1"};
    windowed.insert(windowed.end(), common.begin(), common.end());
    windowed.push_back(File("window.png").string());
    const ProcessResult result = AppTests::RunWindowed(windowed, File(""));
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::vector<unsigned char> png = ReadBytes(File("window.png"));
    ASSERT_GT(png.size(), 24u);
    // The width and height in the PNG header.
    auto number = [&](std::size_t at) { return png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3]; };
    // The header stores each number in four bytes, highest first: 270 is 0, 0, 1, 14, or 256 + 14.
    // The last byte read is at offset 23, hence the size check above.
    EXPECT_EQ(number(16), 270);
    EXPECT_EQ(number(20), 480);

    Strings headless = common;
    headless.insert(headless.end(), {File("headless.png").string(), "--frames", "1"});
    ASSERT_EQ(RunHeadless(headless).exitCode, 0);
    EXPECT_EQ(ReadBytes(File("headless.png")), png);
}

}  // namespace
