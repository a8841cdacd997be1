#pragma once

#include <filesystem>
#include <string>

// A new empty directory under the test temporary directory.
std::filesystem::path MakeTempDirectory(const std::string& prefix);
