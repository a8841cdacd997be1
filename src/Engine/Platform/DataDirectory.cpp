/*
 * Chooses the path of the data directory and, as a separate step, creates it. Resolve reads the
 * environment and builds a path without touching the file system, so a caller runs Ensure on the
 * result before writing there. Ensure walks the path from the top down and makes one level at a
 * time.
 */
#include "Engine/Platform/DataDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace Engine {

namespace {

// The variable's value, or nothing when it is unset or empty.
std::optional<std::filesystem::path> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

[[noreturn]] void ThrowSystemError(const std::filesystem::path& path, const std::string& what, int error) {
    throw std::runtime_error("data directory " + path.string() + ": " + what + ": " + std::strerror(error));
}

// The wanted path is the full one asked for and serves the error message; directory is the level
// being made.
void MakeDirectory(const std::filesystem::path& directory, const std::filesystem::path& wanted) {
    if (::mkdir(directory.c_str(), 0700) == 0) {
        return;
    }
    // Saved at once, because the stat call below may overwrite errno.
    const int error = errno;
    struct stat status {};
    // mkdir reports EEXIST for a plain file too, so the type decides. stat follows symbolic links,
    // so a link to a directory is accepted.
    if (error == EEXIST && ::stat(directory.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            return;
        }
        ThrowSystemError(wanted, "cannot create " + directory.string(), ENOTDIR);
    }
    ThrowSystemError(wanted, "cannot create " + directory.string(), error);
}

}  // namespace

std::filesystem::path DataDirectory::Resolve(const std::optional<std::filesystem::path>& commandLineDataDir) {
    if (commandLineDataDir) {
        if (commandLineDataDir->empty()) {
            throw std::invalid_argument("data directory: --data-dir is empty");
        }
        return *commandLineDataDir;
    }
    if (auto elasticaDataDir = Variable("ELASTICA_DATA_DIR")) {
        return *elasticaDataDir;
    }
    // The base directory convention asks to ignore relative paths in XDG_DATA_HOME.
    if (auto xdgDataHome = Variable("XDG_DATA_HOME"); xdgDataHome && xdgDataHome->is_absolute()) {
        return *xdgDataHome / "elastica";
    }
    if (auto home = Variable("HOME")) {
        return *home / ".local" / "share" / "elastica";
    }
    throw std::runtime_error(
        "data directory: none given; pass --data-dir or set ELASTICA_DATA_DIR, XDG_DATA_HOME or HOME");
}

void DataDirectory::Ensure(const std::filesystem::path& directory) {
    if (directory.empty()) {
        throw std::invalid_argument("data directory: the path is empty");
    }
    std::filesystem::path partial;
    // Normalising folds "a/b/../c" into "a/c", so b is not created. "/x/y/" yields the parts "/",
    // "x", "y" and an empty one; the root and the empty part are skipped, which leaves "/x" and
    // then "/x/y" to make.
    for (const std::filesystem::path& part : directory.lexically_normal()) {
        partial /= part;
        if (part.empty() || part == partial.root_path() || part == "." || part == "..") {
            continue;
        }
        MakeDirectory(partial, directory);
    }
}

}  // namespace Engine
