/*
 * Starts the shipped game with damaged or unwritable settings, with no usable data directory, or
 * with broken content, and checks how it carries on or gives up. A damaged data directory must
 * cost at most the stored progress: the game still exits with 0, plays the level and warns once.
 * Broken content must end with exit code 1. The cases in a test reuse the same paths, so each one
 * first deletes what the last left behind and builds its fault before the program starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "AppProcess.h"
#include "Engine/Platform/StoredSettings.h"
#include "Support/FileFaults.h"
#include "Support/TempDirectory.h"

namespace {

using AppTests::FileFaultsOfRun;
using AppTests::ProcessResult;
namespace fs = std::filesystem;

const fs::path kContent = fs::path(ELASTICA_SOURCE_DIR) / "content";
// The output of a first win that started with no money. Seeing exactly this shows that no earlier
// sum was read.
const std::string kFirstLevelWonFresh = "level 1 started\nlevel 1 won: stars 3, reward 40, money 40\n";

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns whole lines, so a test can count the warnings on one subject and show the full text when
// a check fails.
std::vector<std::string> LinesWith(const std::string& text, const std::string& part) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

// The shipped game, headless, started on a data directory in trouble.
class StartupFaultTest : public ::testing::Test {
protected:
    StartupFaultTest() : directory_(MakeTempDirectory("elastica-faults")) {}
    ~StartupFaultTest() override {
        std::error_code ignored;
        // A test may leave a directory without write permission, which would keep its files from
        // being deleted. The walk reaches a directory before what is in it, so the access is
        // restored before the walk goes inside.
        for (const auto& entry : fs::recursive_directory_iterator(directory_, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(directory_, ignored);
    }

    // Plays the first level to a win on the data directory.
    ProcessResult Play(const fs::path& dataDirectory, const FileFaultsOfRun& faults = {}) {
        // The script plays the first level, so the amount of money printed at its end shows what
        // the run found stored.
        const fs::path script = fs::path(ELASTICA_SOURCE_DIR) / "tests" / "input-scripts" / "tutorial-1.json";
        // The captured output goes to the parent of the usual data directory, where it stays out
        // of the way of the faults and of the file checks.
        return AppTests::RunProcess(
            AppTests::ElasticaPath(),
            {"--headless", "--data-dir", dataDirectory.string(), "--input-script", script.string(), "--seconds", "14"},
            directory_, {}, faults);
    }
    fs::path data() const { return directory_ / "data"; }
    fs::path settingsFile() const { return data() / "settings.db"; }
    const fs::path& directory() const { return directory_; }

private:
    fs::path directory_;
};

TEST_F(StartupFaultTest, AnUnreadableSettingsFileIsMovedAsideAndTheGameStartsFresh) {
    // Each case leaves something different at the path of the settings file: bytes that are no
    // database, a database cut short at 70,000 bytes, a sound database with a foreign table, and a
    // directory.
    const struct {
        const char* fault;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"not a database", [](const fs::path& file) { std::ofstream(file, std::ios::binary) << std::string(9000, '\x7f'); }},
        {"truncated",
         [](const fs::path& file) {
             FileFaults::WriteLargePageSettings(file, 2, 500);
             fs::resize_file(file, 70'000);
         }},
        {"another program's database",
         [](const fs::path& file) { FileFaults::ExecuteSql(file, "CREATE TABLE accounts (name TEXT);"); }},
        {"a directory", [](const fs::path& file) { fs::create_directory(file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // Also deletes the file moved aside in the previous case, so the number in the new name
        // starts at 1 again.
        fs::remove_all(data());
        fs::create_directory(data());
        c.make(settingsFile());
        // Taken before the run to compare with the moved file. A directory has no text to read, so
        // for that case both sides are empty.
        const std::string before = fs::is_directory(settingsFile()) ? "" : ReadText(settingsFile());

        const ProcessResult result = Play(data());
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_EQ(result.out, kFirstLevelWonFresh);
        const std::vector<std::string> warnings = LinesWith(result.errors, "stored settings");
        ASSERT_EQ(warnings.size(), 1u) << result.errors;
        EXPECT_NE(warnings[0].find("moved to " + settingsFile().string() + ".unreadable-1"), std::string::npos)
            << warnings[0];
        const fs::path aside = data() / "settings.db.unreadable-1";
        EXPECT_EQ(fs::is_directory(aside) ? "" : ReadText(aside), before) << "the unreadable file is kept as it was";

        // A second run on the replacement file: 40 stored and 40 won make 80, and no warning may
        // appear now that the file is readable.
        const ProcessResult next = Play(data());
        EXPECT_EQ(next.out, "level 1 started\nlevel 1 won: stars 3, reward 40, money 80\n") << "the new file keeps progress";
        EXPECT_TRUE(LinesWith(next.errors, "stored settings").empty()) << next.errors;
    }
}

TEST_F(StartupFaultTest, ASettingsFileThatCannotBeWrittenKeepsTheRunsProgressInMemory) {
    // The first two faults lie in the permissions, which the run is told to obey even as root, who
    // could otherwise write anyway. The full disk changes nothing on disk and instead limits how
    // large a file may grow during the run.
    const struct {
        const char* fault;
        std::function<void(const fs::path& file)> apply;
        FileFaultsOfRun faults;
    } cases[] = {
        {"a read-only file", [](const fs::path& file) { fs::permissions(file, fs::perms::owner_read); }, {std::nullopt, true}},
        {"a read-only directory",
         [](const fs::path& file) { fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec); },
         {std::nullopt, true}},
        {"a full disk", [](const fs::path&) {}, {FileFaults::LargePageWriteLimit, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        fs::remove_all(data());
        fs::create_directory(data());
        FileFaults::WriteLargePageSettings(settingsFile(), 0, 100);
        c.apply(settingsFile());

        const ProcessResult result = Play(data(), c.faults);
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        // 100 stored plus a reward of 40 is 140, counted in memory although it cannot be saved.
        EXPECT_EQ(result.out, "level 1 started\nlevel 1 won: stars 3, reward 40, money 140\n")
            << "the stored money is read and the reward that cannot be written still ends the level";
        EXPECT_EQ(LinesWith(result.errors, "stored settings").size(), 1u) << result.errors;

        // Gives back the access that a case took away, so the settings can be opened here. The
        // full-disk case passes through unchanged.
        fs::permissions(data(), fs::perms::owner_all);
        fs::permissions(settingsFile(), fs::perms::owner_read | fs::perms::owner_write);
        Engine::StoredSettings stored(settingsFile());
        // Still 100 and not 140: the failed write must not have damaged or partly changed the old
        // value.
        EXPECT_EQ(stored.GetInt("MoneyValue"), 100) << "what was stored before is kept";
    }
}

TEST_F(StartupFaultTest, WithoutADataDirectoryTheGameRunsOnSettingsInMemory) {
    // /proc is provided by the kernel and takes no new directories, not even from root, so the
    // data directory cannot be created.
    const ProcessResult result = Play("/proc/elastica-data");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.out, kFirstLevelWonFresh);
    EXPECT_EQ(LinesWith(result.errors, "stored settings").size(), 1u) << result.errors;
}

TEST_F(StartupFaultTest, EveryFileTheGameWritesIsPrivate) {
    const ProcessResult result = Play(data());
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data())) {
        names.push_back(entry.path().filename().string());
        // An exact comparison: read and write for the owner and no other bit, which is mode 600.
        EXPECT_EQ(fs::status(entry).permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
    }
    // Makes sure the loop above really met these files; with an empty directory it would have
    // checked nothing.
    EXPECT_NE(std::find(names.begin(), names.end(), "settings.db"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "analytics.db"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "device-id"), names.end());
}

TEST_F(StartupFaultTest, AHeadlessRunExitsWithOneWhenTheGameDoesNotStartCleanly) {
    const struct {
        const char* fault;
        std::function<void(const fs::path& content)> make;
        const char* logged;
    } cases[] = {
        {"the game scene cannot be loaded",
         [](const fs::path& content) { std::ofstream(content / "scenes" / "Game.scene.json") << "{"; },
         "could not be loaded"},
        {"the level manager fails at start",
         [](const fs::path& content) {
             // A level (past the tutorials, played with --level 4) without its
             // cannon: the content is read, the manager's set-up fails.
             const fs::path level = content / "levels" / "Level05.template.json";
             std::string text = ReadText(level);
             const std::string reference = R"("_ballSpawner": {"ref": "Cannon"}, )";
             // The text includes the comma and space after the entry, so the rest remains valid
             // JSON. If the entry is not there, erase throws std::out_of_range and the test fails
             // instead of playing an undamaged level.
             text.erase(text.find(reference), reference.size());
             std::ofstream(level) << text;
         },
         "Awake failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const fs::path content = directory() / "content";
        // A new copy for each case, so the scene broken in the first does not hide the fault of
        // the second.
        fs::remove_all(content);
        fs::copy(kContent, content, fs::copy_options::recursive);
        c.make(content);
        const ProcessResult result = AppTests::RunProcess(
            AppTests::ElasticaPath(),
            {"--headless", "--content", content.string(), "--data-dir", data().string(), "--level", "4", "--frames", "240"},
            directory());
        // The run must not pass as a success just because its 240 frames went by; the log has to
        // give both the particular cause and the closing message.
        EXPECT_EQ(result.exitCode, 1) << result.errors;
        EXPECT_NE(result.errors.find(c.logged), std::string::npos) << result.errors;
        EXPECT_NE(result.errors.find("elastica: the game did not start cleanly"), std::string::npos) << result.errors;
    }
}

}  // namespace
