#pragma once

#include <filesystem>

namespace Engine {

// Creates an empty file readable and writable by its owner only (0600) when nothing is at the path,
// so that a database opened there afterwards (and its journal files, which take its mode) is
// private. Leaves an existing file, and its mode, as it is. Failures are left to the caller's open,
// which reports them with its own context.
void CreatePrivateFile(const std::filesystem::path& file);

}  // namespace Engine
