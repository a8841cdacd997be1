#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace AppTests {

struct ProcessResult {
    int exitCode = -1;  // -1 when the process did not exit normally
    std::string out;
    std::string errors;
};

// Runs `program` with `arguments` (no shell), waits for it and returns its
// exit status and output. `workDirectory` holds the captured output files.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& workDirectory);

// The built elastica program.
std::string ElasticaPath();

std::vector<unsigned char> ReadBytes(const std::filesystem::path& file);

}  // namespace AppTests
