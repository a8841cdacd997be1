#include "Engine/Platform/StoredSettings.h"

#include "Engine/Platform/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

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
    other = std::move(moved);
    other.SetInt("LevelNumber", 13);
    EXPECT_EQ(StoredSettings(file).GetInt("LevelNumber"), 13);
}

TEST(StoredSettingsTest, AWriteIsDurableWhenTheCallReturns) {
    ScratchDirectory directory;
    const std::filesystem::path file = directory / "settings.db";

    const pid_t child = ::fork();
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
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    EXPECT_EQ(StoredSettings(file).GetInt("K"), 42);
}

TEST(StoredSettingsTest, ACorruptFileIsRefusedAndLeftUntouched) {
    ScratchDirectory directory;
    const std::filesystem::path file = directory / "settings.db";
    const std::string garbage = "these bytes were never a database\x01\x02\xff" + std::string(4096, 'z');
    std::ofstream(file, std::ios::binary) << garbage;

    try {
        StoredSettings settings(file);
        FAIL() << "opening a corrupt file succeeded";
    } catch (const StoredSettingsError& error) {
        EXPECT_EQ(std::string(error.what()), "stored settings " + file.string() + ": file is not a database");
        EXPECT_EQ(error.file(), file);
    }
    EXPECT_EQ(ReadBytes(file), garbage);
}

TEST(StoredSettingsTest, AnUnwritableLocationIsReportedWithItsPath) {
    ScratchDirectory directory;
    // A regular file as the parent directory fails for every user, root included.
    std::ofstream(directory / "plain-file") << "x";
    const std::filesystem::path file = directory / "plain-file" / "settings.db";

    try {
        StoredSettings settings(file);
        FAIL() << "opening under a regular file succeeded";
    } catch (const StoredSettingsError& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.rfind("stored settings " + file.string() + ": ", 0), 0u) << message;
        EXPECT_NE(message.find("unable to open"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace Engine
