// Level data the game would stumble on, in a copy of the shipped content with
// one file changed: the content check names the file and the JSON path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Content/ContentCheck.h"
#include "Support/TempDirectory.h"

namespace {

using Json = nlohmann::json;

// The shipped files are only read here; the tests make their changes in a temporary copy.
const std::filesystem::path kShipped = std::filesystem::path(ELASTICA_SOURCE_DIR) / "content";

void EditJson(const std::filesystem::path& file, const std::function<void(Json&)>& edit) {
    // The input stream is a temporary that closes at the end of this statement, so the same file
    // can be opened for truncation below.
    Json document = Json::parse(std::ifstream(file));
    edit(document);
    std::ofstream(file, std::ios::trunc) << document.dump(2);
}

std::string Lines(const std::vector<Engine::ContentError>& problems) {
    std::string text;
    // Each problem ends with a line break, which lets a test search for a message together with
    // its end.
    for (const Engine::ContentError& problem : problems) text += problem.ToString() + "\n";
    return text;
}

// The number of levels in the shipped list, as text.
std::string ShippedLevels() {
    // Counted from the shipped list instead of written out, so the expected messages keep matching
    // when levels are added or removed.
    return std::to_string(Json::parse(std::ifstream(kShipped / "levels/LevelList.asset.json"))["fields"]["_levelConfigs"].size());
}

// The highest index the list allows: with 12 levels it is 11.
std::string LastIndex() { return std::to_string(std::stoi(ShippedLevels()) - 1); }

struct Case {
    const char* name;
    const char* file;
    // Receives the whole parsed file and changes it in place; the result is written back to the
    // copy.
    std::function<void(Json&)> edit;
    std::string expected;  // a line the check reports
};

TEST(LevelContentTest, TheCheckRefusesLevelDataTheGameCannotPlay) {
    // The paths in the messages count from 0. For the thresholds 3, 9, 7, 9 the entry at fault is
    // the 7 at index 2, since it is below the 9 before it. For the window 540 by 100000 it is the
    // side at index 1, above the limit of 16384.
    const Case cases[] = {
        {"empty level list", "levels/LevelList.asset.json", [](Json& d) { d["fields"]["_levelConfigs"] = Json::array(); },
         "levels/LevelList.asset.json: /fields/_levelConfigs: needs at least one level"},
        {"null level", "levels/LevelList.asset.json", [](Json& d) { d["fields"]["_levelConfigs"][1] = nullptr; },
         "levels/LevelList.asset.json: /fields/_levelConfigs/1: names no level configuration"},
        {"no ball materials", "levels/Level02Config.asset.json",
         [](Json& d) { d["fields"]["_ballMaterials"] = Json::array(); },
         "levels/Level02Config.asset.json: /fields/_ballMaterials: needs at least one material for the balls"},
        {"null ball material", "levels/Level02Config.asset.json",
         [](Json& d) { d["fields"]["_ballMaterials"][0] = nullptr; },
         "levels/Level02Config.asset.json: /fields/_ballMaterials/0: names no material"},
        {"no rewards", "levels/Level01Config.asset.json", [](Json& d) { d["fields"]["_reward"] = Json::array(); },
         "levels/Level01Config.asset.json: /fields/_reward: needs a reward for each star count a win can end with (4 "
         "entries for 4 thresholds), not 0"},
        {"thresholds out of order", "levels/Level01Config.asset.json",
         [](Json& d) { d["fields"]["_minBalls"] = {3, 9, 7, 9}; },
         "levels/Level01Config.asset.json: /fields/_minBalls/2: the thresholds must be ascending: 7 is below 9"},
        {"no level template", "levels/Level03Config.asset.json", [](Json& d) { d["fields"].erase("_levelTemplate"); },
         "levels/Level03Config.asset.json: /fields/_levelTemplate: needs the template of the level's objects"},
        {"restart index below the list", "scenes/Game.scene.json",
         [](Json& d) { d["objects"][0]["children"][4]["components"][1]["fields"]["_levelNumberAfterLast"] = -1; },
         "scenes/Game.scene.json: /objects/0/children/4/components/1/fields/_levelNumberAfterLast: must be a level "
         "index from 0 to " + LastIndex() + " (the level list has " + ShippedLevels() + " levels), not -1"},
        {"restart index past the list", "scenes/Game.scene.json",
         [](Json& d) {
             // The number of levels is itself the first index past the end, so this tests the
             // boundary and not just some large number.
             d["objects"][0]["children"][4]["components"][1]["fields"]["_levelNumberAfterLast"] = std::stoi(ShippedLevels());
         },
         "/fields/_levelNumberAfterLast: must be a level index from 0 to " + LastIndex() + " (the level list has " +
             ShippedLevels() + " levels), not " + ShippedLevels()},
        {"no scenes", "project.json", [](Json& d) { d["scenes"] = Json::array(); },
         "project.json: /scenes: lists no scene to start the game with"},
        {"window too large", "project.json", [](Json& d) { d["launch"]["window"] = {540, 100000}; },
         "project.json: /launch/window/1: a window side is from 1 to 16384 pixels, not 100000"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so the damage done by one cannot show up in the
        // report of the next.
        const std::filesystem::path root = MakeTempDirectory("level-content");
        const std::filesystem::path content = root / "content";
        std::filesystem::copy(kShipped, content, std::filesystem::copy_options::recursive);
        // The restart cases reach the level manager by its position in the scene. Checking the
        // type before the edit makes a rearranged scene fail with a clear message, instead of the
        // edit landing in some other component.
        const Json manager = Json::parse(std::ifstream(content / "scenes/Game.scene.json"))["objects"][0]["children"][4]
                                                                                                ["components"][1];
        ASSERT_EQ(manager["type"], "Core.Levels.LevelManager") << "the shipped game scene moved its level manager";
        EditJson(content / c.file, c.edit);
        const std::string lines = Lines(Engine::CheckContent(content));
        // The added line break ties the expected text to the end of a line, so "not 1" would not
        // match "not 10". The start is left open, which is why the case past the list can leave
        // out the file and the first part of the path. Other problems may be reported beside the
        // expected one.
        EXPECT_NE(lines.find(c.expected + "\n"), std::string::npos) << c.name << ":\n" << lines;
        std::filesystem::remove_all(root);
    }
}

// The zero byte is appended as a std::string of length one, because a C string holding only that
// byte would be written as empty text.
TEST(LevelContentTest, AZeroByteInALevelFileRefusesIt) {
    const std::filesystem::path root = MakeTempDirectory("level-content");
    const std::filesystem::path content = root / "content";
    std::filesystem::copy(kShipped, content, std::filesystem::copy_options::recursive);
    // Everything after the zero byte would be ignored: here, a broken value.
    std::ofstream(content / "levels/Level01Config.asset.json", std::ios::app) << std::string(1, '\0') << "{\"x\": ";
    const std::string lines = Lines(Engine::CheckContent(content));
    // The byte offset is left out of the comparison, since it depends on the length of the shipped
    // file.
    EXPECT_NE(lines.find("levels/Level01Config.asset.json: invalid JSON at byte"), std::string::npos) << lines;
    EXPECT_NE(lines.find("zero byte"), std::string::npos) << lines;
    std::filesystem::remove_all(root);
}

}  // namespace
