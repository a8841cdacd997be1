/*
 * Checks the identifier that belongs to a directory: it is made on the first call, kept in a file
 * there and returned unchanged by later calls. The tests look at the file's bytes and mode as well
 * as the returned text, then damage the file or take the directory away. A log capture in each of
 * the first two tests shows that a normal run is silent and that a replacement gives a warning.
 */
#include "Engine/Platform/Device.h"

#include "Engine/Platform/ScopedLogCapture.h"
#include "Engine/Platform/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <sys/stat.h>

namespace Engine {
namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// regex_match has to cover the whole text, so 31 or 33 digits fail, as do capitals.
bool IsIdentifier(const std::string& text) {
    return std::regex_match(text, std::regex("[0-9a-f]{32}"));
}

TEST(DeviceTest, IdentifierIsMadeOnceAndKeptInThePrivateFile) {
    ScratchDirectory directory;
    ScopedLogCapture capture;

    const std::string identifier = Device::UniqueIdentifier(directory.path());

    EXPECT_TRUE(IsIdentifier(identifier)) << identifier;
    EXPECT_EQ(Device::UniqueIdentifier(directory.path()), identifier);
    EXPECT_EQ(ReadText(directory / "device-id"), identifier + "\n");
    struct stat status {};
    ASSERT_EQ(::stat((directory / "device-id").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // Counts the directory's entries; the identifier file must be the only one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1)
        << "the temporary file was left behind";
    EXPECT_EQ(capture.sink().entries().size(), 0u);

    ScratchDirectory otherInstallation;
    EXPECT_NE(Device::UniqueIdentifier(otherInstallation.path()), identifier);
}

TEST(DeviceTest, ADamagedFileIsReplacedWithANewIdentifierAndAWarning) {
    // In turn: empty, plain text, capital digits, 31 digits and 33 digits, so that each way of
    // missing the format is tried.
    for (const std::string damaged : {"", "not an id", "0123456789ABCDEF0123456789ABCDEF",
                                      "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdef0"}) {
        SCOPED_TRACE(damaged);
        ScratchDirectory directory;
        std::ofstream(directory / "device-id") << damaged;
        ScopedLogCapture capture;

        const std::string identifier = Device::UniqueIdentifier(directory.path());

        EXPECT_TRUE(IsIdentifier(identifier)) << identifier;
        EXPECT_EQ(Device::UniqueIdentifier(directory.path()), identifier);
        // Counted after both calls: the first warns and replaces the file, the second must find it
        // sound and stay quiet.
        EXPECT_EQ(capture.sink().Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(capture.sink().Contains(LogLevel::Warning, (directory / "device-id").string()));
    }
}

TEST(DeviceTest, AMissingDirectoryIsReportedWithTheFile) {
    ScratchDirectory directory;
    try {
        Device::UniqueIdentifier(directory / "missing");
        FAIL() << "an identifier was made without a directory";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find((directory / "missing" / "device-id").string()), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace Engine
