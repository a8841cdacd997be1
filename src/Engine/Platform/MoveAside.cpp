#include "Engine/Platform/MoveAside.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <system_error>

namespace Engine {

namespace {

// Renames without replacing: false with errno EEXIST when `to` exists.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

}  // namespace

std::filesystem::path MoveAside(const std::filesystem::path& file, const char* tag) {
    for (int number = 1;; ++number) {
        std::filesystem::path target = file;
        target += "." + std::string(tag) + "-" + std::to_string(number);
        if (RenameNoReplace(file, target)) {
            for (const char* suffix : {"-wal", "-shm"}) {
                std::filesystem::path journal = file, movedJournal = target;
                journal += suffix;
                movedJournal += suffix;
                RenameNoReplace(journal, movedJournal);
            }
            return target;
        }
        if (errno != EEXIST || number == 10'000) {
            throw std::system_error(errno, std::generic_category(), "cannot move it aside to " + target.string());
        }
    }
}

}  // namespace Engine
