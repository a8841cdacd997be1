/*
 * Checks how the data directory is chosen and how it is created. A table of cases feeds Resolve a
 * command-line path and a set of environment variables, which a guard object installs for one case
 * and puts back afterwards; each case expects a path or an exception. Two more tests call Ensure
 * on real scratch directories and look at the modes of what it made, or at the error text when a
 * plain file is in the way. The environment belongs to the whole process, so the cases rely on
 * running one after another.
 */
#include "Engine/Platform/DataDirectory.h"

#include "Engine/Platform/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace Engine {
namespace {

// The order is shared: ScopedEnvironment pairs its values with these names by index, and
// PrecedenceCase::environment follows the same order.
constexpr std::array<const char*, 3> Variables = {"ELASTICA_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// Sets (or unsets, for nullptr) the variables the data directory depends on; restores them after.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const std::array<const char*, 3>& values) {
        for (std::size_t i = 0; i < Variables.size(); ++i) {
            const char* old = std::getenv(Variables[i]);
            // The old value is copied into a string before Set runs, because the pointer from
            // getenv may not survive a later setenv.
            saved_[i] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
            Set(Variables[i], values[i]);
        }
    }
    ~ScopedEnvironment() {
        for (std::size_t i = 0; i < Variables.size(); ++i) {
            // An empty optional means the variable was unset before, so it is unset again instead
            // of being left as an empty string.
            Set(Variables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
        }
    }
    // A copy would restore the same variables a second time, perhaps in the middle of another
    // test's changes.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    static void Set(const char* name, const char* value) {
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::array<std::optional<std::string>, 3> saved_;
};

struct PrecedenceCase {
    const char* description;
    std::optional<std::filesystem::path> commandLine;
    std::array<const char*, 3> environment;  // ELASTICA_DATA_DIR, XDG_DATA_HOME, HOME
    const char* expected;                     // nullptr: no directory can be found
};

class DataDirectoryPrecedenceTest : public testing::TestWithParam<PrecedenceCase> {};

TEST_P(DataDirectoryPrecedenceTest, Resolves) {
    const PrecedenceCase& test = GetParam();
    ScopedEnvironment environment(test.environment);
    if (test.expected == nullptr) {
        EXPECT_THROW(DataDirectory::Resolve(test.commandLine), std::runtime_error);
    } else {
        EXPECT_EQ(DataDirectory::Resolve(test.commandLine), std::filesystem::path(test.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataDirectoryPrecedenceTest,
    testing::Values(
        PrecedenceCase{"command line first", "/cli", {"/env", "/xdg", "/home/u"}, "/cli"},
        PrecedenceCase{"then ELASTICA_DATA_DIR", std::nullopt, {"/env", "/xdg", "/home/u"}, "/env"},
        PrecedenceCase{"then XDG_DATA_HOME", std::nullopt, {nullptr, "/xdg", "/home/u"}, "/xdg/elastica"},
        PrecedenceCase{"then HOME", std::nullopt, {nullptr, nullptr, "/home/u"}, "/home/u/.local/share/elastica"},
        PrecedenceCase{"empty counts as unset", std::nullopt, {"", "", "/home/u"}, "/home/u/.local/share/elastica"},
        PrecedenceCase{"relative XDG ignored", std::nullopt, {nullptr, "rel", "/home/u"},
                       "/home/u/.local/share/elastica"},
        PrecedenceCase{"nothing set", std::nullopt, {nullptr, nullptr, nullptr}, nullptr}),
    [](const testing::TestParamInfo<PrecedenceCase>& info) {
        // GoogleTest allows only letters, digits and underscores here, so "command line first"
        // becomes "command_line_first". Descriptions must still differ after the replacement, as
        // test names have to be unique.
        std::string name = info.param.description;
        for (char& c : name) {
            // The cast matters because isalnum is undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

// Masks off the file type, so a directory whose st_mode is 040700 gives 0700. If stat fails, the
// expectation is recorded and the zeroed struct gives 0.
mode_t ModeOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

TEST(DataDirectoryTest, EnsureCreatesMissingDirectoriesPrivateAndKeepsExistingOnes) {
    ScratchDirectory scratch;
    std::filesystem::create_directory(scratch / "existing");
    // Set explicitly because the mode create_directory gives depends on the umask, and 0755 is
    // compared below.
    std::filesystem::permissions(scratch / "existing", std::filesystem::perms(0755));
    const std::filesystem::path target = scratch / "existing" / "share" / "elastica";

    DataDirectory::Ensure(target);
    // The second call finds everything in place and must neither throw nor alter the modes.
    DataDirectory::Ensure(target);

    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_EQ(ModeOf(target), 0700u);
    EXPECT_EQ(ModeOf(scratch / "existing" / "share"), 0700u);
    EXPECT_EQ(ModeOf(scratch / "existing"), 0755u);
}

TEST(DataDirectoryTest, EnsureNamesThePathWhenItCannotCreateIt) {
    ScratchDirectory scratch;
    std::ofstream(scratch / "plain-file") << "x";

    // The first target is itself a plain file, the second would lie beneath one; both must give
    // the same reason and name the full target.
    for (const std::filesystem::path& target : {scratch / "plain-file", scratch / "plain-file" / "data"}) {
        try {
            DataDirectory::Ensure(target);
            FAIL() << "Ensure succeeded for " << target;
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(target.string()), std::string::npos) << message;
            EXPECT_NE(message.find("Not a directory"), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace Engine
