/*
 * Has mkdtemp turn the six X's into a unique name, in a writable, null-terminated copy because it
 * edits its argument, and throws if that fails.
 */
#include "Support/TempDirectory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <stdexcept>
#include <vector>

std::filesystem::path MakeTempDirectory(const std::string& prefix) {
    std::string pattern = (std::filesystem::path(testing::TempDir()) / (prefix + "-XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory " + pattern);
    return std::filesystem::path(buffer.data());
}
