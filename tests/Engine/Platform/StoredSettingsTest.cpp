/*
 * Checks integer settings kept in an SQLite file: storing, deleting, reopening, and what happens
 * when the file is damaged, foreign or cannot be written. Most tests open the settings on a
 * scratch file, change them, then read them back through a second object, so that the file and not
 * memory gives the answer. Faults that alter the process itself run in a forked child, whose exit
 * status carries the verdict back to the test. Log captures check that a fault is reported once
 * and not at every call.
 */
#include "Engine/Platform/StoredSettings.h"

#include "Engine/Platform/CapturingLogSink.h"
#include "Engine/Platform/ScopedLogCapture.h"
#include "Engine/Platform/ScratchDirectory.h"
#include "Support/FileFaults.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

// A file that cannot be opened gives an empty string, so comparing against known contents also
// shows that the file exists.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

TEST(StoredSettingsTest, StoresIntegersAndFallsBackToTheDefault) {
    ScratchDirectory directory;
    StoredSettings settings(directory / "settings.db");

    EXPECT_EQ(settings.GetInt("LevelNumber"), 0);
    EXPECT_EQ(settings.GetInt("LevelNumber", 7), 7);
    EXPECT_FALSE(settings.HasKey("LevelNumber"));

    // The default of 7 is none of these values, so a stored 0 is told apart from a missing key,
    // and the ends of the int range must come back unchanged.
    for (int value : {1, -1, 0, INT_MAX, INT_MIN}) {
        settings.SetInt("LevelNumber", value);
        EXPECT_EQ(settings.GetInt("LevelNumber", 7), value);
    }
    EXPECT_TRUE(settings.HasKey("LevelNumber"));
    EXPECT_FALSE(settings.HasKey("MoneyValue"));
}

TEST(StoredSettingsTest, DeletesOneKeyOrAll) {
    ScratchDirectory directory;
    StoredSettings settings(directory / "settings.db");
    settings.SetInt("MoneyValue", 140);
    settings.SetInt("AvailableHints", 3);

    settings.DeleteKey("MoneyValue");
    // Deleting a key that was never stored must do nothing, and must not throw.
    settings.DeleteKey("NeverStored");
    EXPECT_FALSE(settings.HasKey("MoneyValue"));
    EXPECT_EQ(settings.GetInt("MoneyValue", -5), -5);
    EXPECT_EQ(settings.GetInt("AvailableHints"), 3);

    settings.DeleteAll();
    EXPECT_FALSE(settings.HasKey("AvailableHints"));
}

TEST(StoredSettingsTest, KeysAreStoredVerbatimNeverAsSql) {
    ScratchDirectory directory;
    StoredSettings settings(directory / "settings.db");
    settings.SetInt("MoneyValue", 4);
    // Pasted into a statement, the quote would end the literal and the rest would delete every
    // row; MoneyValue still being 4 below shows that it did not.
    const std::string hostile = "x'); DELETE FROM settings; --";

    settings.SetInt(hostile, 9);
    settings.SetInt("", 1);
    // A view into a longer string: only the viewed characters are the key.
    settings.SetInt(std::string_view("LevelNumberAndMore").substr(0, 11), 5);

    EXPECT_EQ(settings.GetInt(hostile), 9);
    EXPECT_EQ(settings.GetInt(""), 1);
    EXPECT_EQ(settings.GetInt("MoneyValue"), 4);
    EXPECT_EQ(settings.GetInt("LevelNumber"), 5);
    EXPECT_FALSE(settings.HasKey("LevelNumberAndMore"));
}

TEST(StoredSettingsTest, ValuesSurviveReopeningAndMoving) {
    ScratchDirectory directory;
    const std::filesystem::path file = directory / "settings.db";
    {
        StoredSettings settings(file);
        settings.SetInt("LevelNumber", 12);
        settings.SetInt("SoundEnabled", 0);
    }
    StoredSettings reopened(file);
    StoredSettings moved(std::move(reopened));
    EXPECT_EQ(moved.path(), file);
    EXPECT_EQ(moved.GetInt("LevelNumber"), 12);
    EXPECT_TRUE(moved.HasKey("SoundEnabled"));

    StoredSettings other(directory / "other.db");
    // The target already has other.db open. After the assignment it must write to the moved
    // object's file, which the 13 read back below confirms.
    other = std::move(moved);
    other.SetInt("LevelNumber", 13);
    EXPECT_EQ(StoredSettings(file).GetInt("LevelNumber"), 13);
}

TEST(StoredSettingsTest, AWriteIsDurableWhenTheCallReturns) {
    ScratchDirectory directory;
    const std::filesystem::path file = directory / "settings.db";

    const pid_t child = ::fork();
    // From here two processes run the same code; the child must leave by a signal or _exit and
    // never return into the test runner.
    ASSERT_NE(child, -1);
    if (child == 0) {
        // No clean shutdown: the process dies the instant the write returns.
        try {
            StoredSettings settings(file);
            settings.SetInt("K", 42);
        } catch (...) {
            ::_exit(1);
        }
        std::raise(SIGKILL);
        ::_exit(2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // An exception in the child would end it with exit code 1, so death by SIGKILL shows that it
    // got past the write.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    EXPECT_EQ(StoredSettings(file).GetInt("K"), 42);
}

// Lets tests build a settings file by plain SQL, with contents that StoredSettings would not write
// itself.
constexpr const char* SettingsTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;";

// Counts the failed expectations recorded so far in the running test. PassesInChild compares the
// count before and after its body.
std::size_t FailedParts() {
    const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
    std::size_t failed = 0;
    for (int i = 0; i < result.total_part_count(); ++i) failed += result.GetTestPartResult(i).failed() ? 1 : 0;
    return failed;
}

// Runs `body` in a child process, which may change its own limits and rights; returns whether
// every expectation in it held (the child reports its own failures).
bool PassesInChild(const std::function<void()>& body) {
    // Text still in the buffer would be copied by fork and printed by both processes.
    std::fflush(stdout);
    // The child inherits failures recorded earlier in the test, so only an increase counts. With
    // one old failure and no new one it compares 1 > 1 and exits with 0.
    const std::size_t failedBefore = FailedParts();
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            body();
        } catch (const std::exception& error) {
            // Turned into a failure, because an exception that left this function would carry the
            // child on into the parent's test code.
            ADD_FAILURE() << "the child threw: " << error.what();
        }
        // _exit skips the parent's cleanup code, but it also leaves stdio unflushed, so the
        // child's failure messages would be lost without this.
        std::fflush(stdout);
        ::_exit(FailedParts() > failedBefore ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal did not exit normally, so a crash also counts as not passing.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Matches the path as a substring, so a warning that names only the moved file, whose name begins
// with the same path, counts too. An entry that names both counts once.
std::size_t WarningsAbout(const CapturingLogSink& sink, const std::filesystem::path& file) {
    std::size_t count = 0;
    for (const LogEntry& entry : sink.entries()) {
        if (entry.level == LogLevel::Warning && entry.message.find(file.string()) != std::string::npos) ++count;
    }
    return count;
}

TEST(StoredSettingsTest, AnUnreadableFileIsMovedAsideAndSettingsStartFromTheirDefaults) {
    using Make = std::function<void(const std::filesystem::path&)>;
    const struct {
        const char* fault;
        Make make;
    } cases[] = {
        {"not a database",
         [](const auto& file) { std::ofstream(file, std::ios::binary) << "never a database\x01\xff" << std::string(5000, 'z'); }},
        {"truncated",
         [](const auto& file) {
             // Writes 400 rows, Key0 to Key399, so the halved file has a valid beginning but lacks
             // some of its pages.
             FileFaults::ExecuteSql(file, std::string(SettingsTable) +
                                              "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 399) "
                                              "INSERT INTO settings SELECT 'Key' || i, i FROM n;");
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         }},
        {"another program's tables",
         [](const auto& file) { FileFaults::ExecuteSql(file, "CREATE TABLE scores (player TEXT); INSERT INTO scores VALUES ('a');"); }},
        {"a settings table of another shape",
         [](const auto& file) { FileFaults::ExecuteSql(file, "CREATE TABLE settings (name TEXT, amount REAL);"); }},
        {"a directory",
         [](const auto& file) {
             // A directory cannot be opened as a database. The file inside shows later whether it
             // was moved with its contents.
             std::filesystem::create_directory(file);
             std::ofstream(file / "inside") << "kept";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        ScratchDirectory directory;
        const std::filesystem::path file = directory / "settings.db";
        c.make(file);
        // Taken before the settings are opened, to be compared with what ends up aside. For a
        // directory, the inner file stands for the whole.
        const std::string before = std::filesystem::is_directory(file) ? ReadBytes(file / "inside") : ReadBytes(file);
        // An earlier file moved aside is never replaced.
        std::ofstream(directory / "settings.db.unreadable-1") << "older";
        // Number 1 is taken by the file just written, so the next free number is expected.
        const std::filesystem::path aside = directory / "settings.db.unreadable-2";

        ScopedLogCapture log;
        {
            StoredSettings settings(file);
            // The truncated file once held 1 under this key; getting the default shows that
            // nothing is salvaged from it.
            EXPECT_EQ(settings.GetInt("Key1", -7), -7);
            EXPECT_FALSE(settings.HasKey("MoneyValue"));
            settings.SetInt("MoneyValue", 3);
            EXPECT_TRUE(settings.AllChangesStored());
        }
        // Opening, reading and writing together give a single warning.
        EXPECT_EQ(WarningsAbout(log.sink(), file), 1u);
        EXPECT_TRUE(log.sink().Contains(LogLevel::Warning, "moved to " + aside.string())) << "the warning says where";
        EXPECT_EQ(std::filesystem::is_directory(aside) ? ReadBytes(aside / "inside") : ReadBytes(aside), before);
        EXPECT_EQ(ReadBytes(directory / "settings.db.unreadable-1"), "older");

        EXPECT_EQ(StoredSettings(file).GetInt("MoneyValue"), 3) << "the new file keeps what is written";
        // Still one: opening the replacement file raises no new complaint.
        EXPECT_EQ(WarningsAbout(log.sink(), file), 1u);
    }
}

using Fault = std::function<void(const std::filesystem::path& file)>;

// Opens the settings under the fault, changes them, mends the fault and changes them once more.
void KeepsChangesInMemoryUntilMended(const std::filesystem::path& file, const Fault& apply, const Fault& mend) {
    FileFaults::ObeyFilePermissions();
    apply(file);
    ScopedLogCapture log;
    // Opened with the fault already in place, so opening and reading must cope with it as well as
    // writing.
    StoredSettings settings(file);
    EXPECT_EQ(settings.GetInt("LevelNumber"), 1) << "what was stored before is read";
    settings.SetInt("MoneyValue", 140);
    settings.DeleteKey("LevelNumber");
    EXPECT_EQ(settings.GetInt("MoneyValue"), 140) << "a change that cannot be written is kept";
    EXPECT_FALSE(settings.HasKey("LevelNumber"));
    EXPECT_FALSE(settings.AllChangesStored());
    // Two changes could not be written, yet only one warning is logged, and the recovery below
    // adds none.
    EXPECT_EQ(WarningsAbout(log.sink(), file), 1u);

    mend(file);
    settings.SetInt("SoundEnabled", 0);
    EXPECT_TRUE(settings.AllChangesStored()) << "the next write stores every change kept";
    EXPECT_EQ(WarningsAbout(log.sink(), file), 1u);
}

TEST(StoredSettingsTest, AFileThatCannotBeWrittenKeepsEveryChangeInMemoryUntilItCanBe) {
    const struct {
        const char* fault;
        Fault apply;
        Fault mend;
    } cases[] = {
        {"a read-only file", [](const auto& file) { std::filesystem::permissions(file, std::filesystem::perms::owner_read); },
         [](const auto& file) { std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write); }},
        {"a read-only directory",
         [](const auto& file) { std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec); },
         [](const auto& file) { std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all); }},
        {"a full disk", [](const auto&) { FileFaults::LimitFileSize(FileFaults::LargePageWriteLimit); },
         [](const auto&) { FileFaults::LiftFileSizeLimit(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        ScratchDirectory scratch;
        // A directory of its own takes the permission change, so the scratch directory around it
        // keeps its mode.
        const std::filesystem::path directory = scratch / "data";
        std::filesystem::create_directory(directory);
        const std::filesystem::path file = directory / "settings.db";
        // Written before any fault is applied; the child expects to read LevelNumber as 1 from it.
        FileFaults::WriteLargePageSettings(file);

        // The child's memory is gone when this returns, so the values read below can only come
        // from the file.
        EXPECT_TRUE(PassesInChild([&] { KeepsChangesInMemoryUntilMended(file, c.apply, c.mend); }));
        StoredSettings reopened(file);
        EXPECT_EQ(reopened.GetInt("MoneyValue"), 140);
        EXPECT_FALSE(reopened.HasKey("LevelNumber"));
        // The default of 1 differs from the stored 0, so a change that was lost would show.
        EXPECT_EQ(reopened.GetInt("SoundEnabled", 1), 0);
    }
}

TEST(StoredSettingsTest, ChangesThatNeverReachTheFileAreTriedOnceMoreAtTheEnd) {
    ScratchDirectory directory;
    const std::filesystem::path file = directory / "settings.db";
    FileFaults::WriteLargePageSettings(file);
    // The limit is lifted after the last change, and no other write follows. The settings object
    // is destroyed when the lambda ends, so its destructor is the one chance left to store the
    // value.
    EXPECT_TRUE(PassesInChild([&] {
        FileFaults::LimitFileSize(FileFaults::LargePageWriteLimit);
        StoredSettings settings(file);
        settings.SetInt("MoneyValue", 140);
        FileFaults::LiftFileSizeLimit();
    }));
    EXPECT_EQ(StoredSettings(file).GetInt("MoneyValue"), 140);
}

TEST(StoredSettingsTest, AValueBeyondThirtyTwoBitsReadsSaturatedWithAnError) {
    ScratchDirectory directory;
    const std::filesystem::path file = directory / "settings.db";
    // Inserted by SQL because an int cannot hold 5000000000. SQLite keeps 'seven' as text even in
    // an INTEGER column, since it does not look like a number.
    FileFaults::ExecuteSql(file, std::string(SettingsTable) +
                           "INSERT INTO settings VALUES ('MoneyValue', 5000000000), ('Debt', -5000000000), "
                           "('Edge', 2147483647), ('Word', 'seven');");
    ScopedLogCapture log;
    StoredSettings settings(file);
    EXPECT_EQ(settings.GetInt("MoneyValue"), INT_MAX);
    EXPECT_EQ(settings.GetInt("Debt"), INT_MIN);
    EXPECT_EQ(settings.GetInt("Edge"), INT_MAX);
    // Text cannot be saturated to a number, so the default comes back instead.
    EXPECT_EQ(settings.GetInt("Word", 4), 4);
    EXPECT_TRUE(log.sink().Contains(LogLevel::Error, "\"MoneyValue\" holds 5000000000"));
    EXPECT_TRUE(log.sink().Contains(LogLevel::Error, "\"Debt\" holds -5000000000"));
    EXPECT_TRUE(log.sink().Contains(LogLevel::Error, "\"Word\" holds no integer"));
    // Three, not four: Edge is exactly INT_MAX, so it fits and is no error.
    EXPECT_EQ(log.sink().Count(LogLevel::Error), 3u);
}

TEST(StoredSettingsTest, TheFileAndItsLogAreCreatedForTheOwnerOnly) {
    ScratchDirectory directory;
    // Under this umask a file created with mode 0666 would become 0644, so owner-only modes cannot
    // come from a strict umask in the environment. It stays until after the write, so that both
    // files are created under it.
    const mode_t previous = ::umask(022);
    StoredSettings settings(directory / "settings.db");
    settings.SetInt("MoneyValue", 1);
    ::umask(previous);
    // Checked while the settings are still open, as SQLite normally deletes the -wal file when the
    // last connection closes.
    for (const char* name : {"settings.db", "settings.db-wal"}) {
        const auto permissions = std::filesystem::status(directory / name).permissions();
        EXPECT_EQ(permissions, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write) << name;
    }
}

}  // namespace
}  // namespace Engine
