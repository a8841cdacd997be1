#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace AppTests {

struct ProcessResult {
    int exitCode = -1;  // -1 when the process did not exit normally
    std::string out;
    std::string errors;
};

// File-system faults the started program meets for real (see Support/FileFaults.h).
struct FileFaultsOfRun {
    // No file may grow beyond this many bytes.
    std::optional<rlim_t> fileSizeLimit;
    // File permissions bind the program even when it runs as root.
    bool obeyFilePermissions = false;
};

// Runs `program` with `arguments` (no shell), waits for it and returns its
// exit status and output. `workDirectory` holds the captured output files.
// `environment` ("NAME=value" entries) is added to this process's
// environment, replacing variables of the same names.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& workDirectory, const std::vector<std::string>& environment = {},
                         const FileFaultsOfRun& faults = {});

// The built elastica program.
std::string ElasticaPath();

// Whether xvfb-run is there to give windowed runs a virtual display.
bool HasVirtualDisplay();
// Runs the built elastica with `arguments` in a window on a virtual display.
// The display's client libraries keep some memory to the end, which a
// leak-checking build would count against the program, so the leak check is
// off for this run.
ProcessResult RunWindowed(const std::vector<std::string>& arguments, const std::filesystem::path& workDirectory);

std::vector<unsigned char> ReadBytes(const std::filesystem::path& file);

}  // namespace AppTests
