/*
 * Renames a file to the first free numbered name beside it, then takes its journals along under
 * matching names.
 */
#include "Engine/Platform/MoveAside.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <system_error>

namespace Engine {

namespace {

bool Exists(const std::filesystem::path& path) {
    struct stat status {};
    // lstat does not follow links, so a dangling symbolic link still counts as taken.
    return ::lstat(path.c_str(), &status) == 0;
}

std::filesystem::path WithSuffix(std::filesystem::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

}  // namespace

std::filesystem::path MoveAside(const std::filesystem::path& file, const char* tag) {
    // The first number free for the file and both journals, so that nothing there is replaced.
    for (int number = 1; number <= 10'000; ++number) {
        const std::filesystem::path target = WithSuffix(file, "." + std::string(tag) + "-" + std::to_string(number));
        // For "a.db" and the tag "bad", a leftover "a.db.bad-1-wal" alone is enough to move on to
        // "a.db.bad-2".
        if (Exists(target) || Exists(WithSuffix(target, "-wal")) || Exists(WithSuffix(target, "-shm"))) continue;
        if (std::rename(file.c_str(), target.c_str()) != 0) {
            throw std::system_error(errno, std::generic_category(), "cannot move it aside to " + target.string());
        }
        for (const char* journal : {"-wal", "-shm"}) {
            // The result is ignored because a journal often does not exist.
            std::rename(WithSuffix(file, journal).c_str(), WithSuffix(target, journal).c_str());
        }
        return target;
    }
    throw std::system_error(EEXIST, std::generic_category(), "cannot move it aside: every name is taken");
}

}  // namespace Engine
