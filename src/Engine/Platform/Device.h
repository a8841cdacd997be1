#pragma once

#include <filesystem>
#include <string>

namespace Engine {

class Device {
public:
    Device() = delete;

    // This installation's identifier: 32 lowercase hex digits, made at random on the first call
    // and kept in "<dataDirectory>/device-id" (mode 0600), so later calls and later runs return
    // the same one. A damaged id file is replaced by a new id, with a warning in the log. The
    // directory must exist; throws std::runtime_error naming the file when it cannot be read or
    // written.
    static std::string UniqueIdentifier(const std::filesystem::path& dataDirectory);
};

}  // namespace Engine
