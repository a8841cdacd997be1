#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Engine {

// A stored settings file that cannot be opened, read or written. The message reads
// "stored settings <path>: <what failed>".
class StoredSettingsError : public std::runtime_error {
public:
    enum class Fault {
        // The file is not a settings database (damaged, truncated, another program's data, not a
        // regular file): reading it again will not help.
        Unreadable,
        // The file cannot be opened, read or written now (permissions, a full disk, a lock held by
        // another process); it may work later.
        Unavailable,
    };

    StoredSettingsError(const std::filesystem::path& file, const std::string& what, Fault fault = Fault::Unavailable);

    const std::filesystem::path& file() const { return file_; }
    Fault fault() const { return fault_; }
    // The message without the "stored settings <path>: " prefix.
    const std::string& reason() const { return reason_; }

private:
    std::filesystem::path file_;
    std::string reason_;
    Fault fault_;
};

}  // namespace Engine
