#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Engine {

// A stored settings file that cannot be opened, read or written. The message reads
// "stored settings <path>: <what failed>".
class StoredSettingsError : public std::runtime_error {
public:
    StoredSettingsError(const std::filesystem::path& file, const std::string& what);

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace Engine
