/*
 * Creates the file with O_EXCL, so whatever already exists at the path is not opened.
 */
#include "Engine/Platform/PrivateFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

void CreatePrivateFile(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace Engine
