/*
 * Reads an identifier from a file and makes a new one when the file is absent or holds something
 * else. UniqueIdentifier passes what ReadFile returns to IsIdentifier; without a usable result it
 * goes on to NewIdentifier and WriteFileAtomically. Nothing is cached in memory, so each call
 * reads the file again.
 */
#include "Engine/Platform/Device.h"

#include "Engine/Platform/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace Engine {

namespace {

constexpr std::size_t IdentifierLength = 32;

[[noreturn]] void ThrowSystemError(const std::filesystem::path& file, const std::string& what, int error) {
    throw std::runtime_error("device id " + file.string() + ": " + what + ": " + std::strerror(error));
}

// Accepts just the form NewIdentifier produces, so uppercase hex digits or surrounding spaces make
// the stored text count as damaged.
bool IsIdentifier(std::string_view text) {
    return text.size() == IdentifierLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string NewIdentifier() {
    static constexpr char Digits[] = "0123456789abcdef";
    std::random_device random;
    std::string identifier;
    identifier.reserve(IdentifierLength);
    while (identifier.size() < IdentifierLength) {
        std::random_device::result_type bits = random();
        // Each random word gives up to eight digits, lowest four bits first, so 32 digits take
        // four words. The size test stops the loop at the exact length.
        for (int nibble = 0; nibble < 8 && identifier.size() < IdentifierLength; ++nibble, bits >>= 4) {
            identifier += Digits[bits & 0xf];
        }
    }
    return identifier;
}

// The file's contents, or nothing when it does not exist.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        // Only a missing file leads to a new identifier. Other failures, such as a refused
        // permission, throw, so that an existing identifier is not replaced because it could not
        // be read for the moment.
        if (errno == ENOENT) {
            return std::nullopt;
        }
        ThrowSystemError(file, "cannot read", errno);
    }
    std::string contents;
    char buffer[256];
    ssize_t count = 0;
    while ((count = ::read(descriptor, buffer, sizeof buffer)) != 0) {
        // A signal interrupted the read before any data arrived; try again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            // Saved before close, which may change errno.
            const int error = errno;
            ::close(descriptor);
            ThrowSystemError(file, "cannot read", error);
        }
        contents.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    return contents;
}

// Writes all of the text; false with errno set when the system refuses.
bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        // write may take only part of the text, or be interrupted by a signal. The loop drops what
        // was taken and goes on with the rest.
        if (written < 0 && errno != EINTR) {
            return false;
        }
        if (written > 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    return true;
}

// Writes the file through a temporary file renamed over it, so that a crash leaves either the old
// file or the complete new one.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    // The temporary file sits beside the target because rename cannot cross file systems. mkostemp
    // overwrites the six X characters in this string with the name it chose.
    std::string temporary = file.string() + ".XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);  // creates the file with mode 0600
    if (descriptor < 0) {
        ThrowSystemError(file, "cannot create " + temporary, errno);
    }
    // The data is synced before the rename; otherwise a crash could leave the final name on a file
    // whose contents never reached the disk.
    if (!WriteAll(descriptor, contents) || ::fsync(descriptor) != 0) {
        const int error = errno;
        ::close(descriptor);
        ::unlink(temporary.c_str());
        ThrowSystemError(file, "cannot write " + temporary, error);
    }
    ::close(descriptor);
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ThrowSystemError(file, "cannot replace the file", error);
    }
    // Make the rename itself durable.
    const std::filesystem::path directory = file.has_parent_path() ? file.parent_path() : ".";
    // Failures are ignored here: the new file is already in place under its final name.
    if (const int directoryDescriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        directoryDescriptor >= 0) {
        ::fsync(directoryDescriptor);
        ::close(directoryDescriptor);
    }
}

}  // namespace

std::string Device::UniqueIdentifier(const std::filesystem::path& dataDirectory) {
    const std::filesystem::path file = dataDirectory / "device-id";
    if (std::optional<std::string> stored = ReadFile(file)) {
        std::string_view text = *stored;
        // The file is written with one closing newline, so 33 bytes are stored for 32 digits. A
        // file without the newline is accepted too.
        if (!text.empty() && text.back() == '\n') {
            text.remove_suffix(1);
        }
        if (IsIdentifier(text)) {
            return std::string(text);
        }
        Log::Warning("device id file " + file.string() + " is damaged; made a new device id");
    }
    const std::string identifier = NewIdentifier();
    // Stored before it is returned: when the write fails this throws, and the caller gets no
    // identifier that a later run would not find.
    WriteFileAtomically(file, identifier + '\n');
    return identifier;
}

}  // namespace Engine
