/*
 * Ties a temporary directory to an object's lifetime and ignores a failed removal, so the
 * destructor does not throw over it.
 */
#include "Engine/Platform/ScratchDirectory.h"

#include "Support/TempDirectory.h"

#include <system_error>

namespace Engine {

ScratchDirectory::ScratchDirectory() : path_(MakeTempDirectory("elastica-platform")) {}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace Engine
