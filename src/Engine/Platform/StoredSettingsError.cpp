#include "Engine/Platform/StoredSettingsError.h"

namespace Engine {

StoredSettingsError::StoredSettingsError(const std::filesystem::path& file, const std::string& what)
    : std::runtime_error("stored settings " + file.string() + ": " + what), file_(file) {}

}  // namespace Engine
