#pragma once

#include <filesystem>

namespace Engine {

// Renames `file` (a file, a directory or anything else) to "<file>.<tag>-N" with the smallest N
// from 1 whose name is free, never replacing what is there, and returns the new path. Journal files
// beside a database ("<file>-wal", "<file>-shm") move with it, so that they are never applied to a
// new file at the old path. Throws std::system_error when the rename is refused.
std::filesystem::path MoveAside(const std::filesystem::path& file, const char* tag);

}  // namespace Engine
