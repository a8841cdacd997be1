/*
 * Joins path and failure text into the full message, and keeps the bare text for callers that word
 * their own warnings.
 */
#include "Engine/Platform/StoredSettingsError.h"

namespace Engine {

StoredSettingsError::StoredSettingsError(const std::filesystem::path& file, const std::string& what, Fault fault)
    : std::runtime_error("stored settings " + file.string() + ": " + what), file_(file), reason_(what), fault_(fault) {}

}  // namespace Engine
