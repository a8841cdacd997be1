/*
 * Starts a program as a child process with its output sent to two files in the work directory,
 * waits for it to end, and returns the exit code with the text of both files. RunWindowed puts the
 * application behind xvfb-run and then uses the same path. RunProcess normally spawns the child,
 * but forks when faults must be applied inside the child first. Both branches share the argument
 * and environment arrays and meet again at the wait.
 */
#include "AppProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "Support/FileFaults.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace AppTests {
namespace {

// A file that cannot be opened yields an empty string, not an error.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string ElasticaPath() { return ELASTICA_APP_PATH; }

bool HasVirtualDisplay() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

ProcessResult RunWindowed(const std::vector<std::string>& arguments, const std::filesystem::path& workDirectory) {
    // With -a, xvfb-run looks for a free display number, so runs at the same time do not claim the
    // same one.
    std::vector<std::string> command{"-a", ElasticaPath()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    // Appended last because the sanitizer lets a later option override an earlier one. An existing
    // value of halt_on_error=0 becomes ASAN_OPTIONS=halt_on_error=0:detect_leaks=0, so the
    // caller's settings survive.
    const std::string noLeakCheck = std::string("ASAN_OPTIONS=") + (sanitizer ? sanitizer : "") + ":detect_leaks=0";
    return RunProcess("xvfb-run", command, workDirectory, {noLeakCheck});
}

std::vector<unsigned char> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& workDirectory, const std::vector<std::string>& environment,
                         const FileFaultsOfRun& faults) {
    // The work directory must exist. A second run in the same directory truncates these files, so
    // the first run's text survives just in its result.
    const std::string outFile = (workDirectory / "stdout.txt").string();
    const std::string errorFile = (workDirectory / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The array points into the caller's strings without copying them and ends with the null
    // pointer that the exec family requires.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    std::vector<char*> envp;
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    for (char** inherited = environ; *inherited != nullptr; ++inherited) {
        const std::string_view variable(*inherited);
        // The name keeps its equals sign, so an entry PATH=/bin replaces the inherited PATH but
        // not PATH_INFO.
        const std::string_view name = variable.substr(0, variable.find('=') + 1);
        const bool replaced = std::any_of(environment.begin(), environment.end(),
                                          [&](const std::string& entry) { return entry.starts_with(name); });
        if (!replaced) envp.push_back(*inherited);
    }
    envp.push_back(nullptr);
    if (faults.fileSizeLimit || faults.obeyFilePermissions) {
        // The faults are put on a child before it runs the program, which posix_spawn cannot do.
        posix_spawn_file_actions_destroy(&actions);
        child = fork();
        if (child == 0) {
            // The file actions above apply to posix_spawn alone, so the forked child does the same
            // redirection by hand. It opens the files before the faults take effect.
            const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int errors = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, STDOUT_FILENO);
            dup2(errors, STDERR_FILENO);
            if (faults.obeyFilePermissions) FileFaults::ObeyFilePermissions();
            // The program meets the limit as a user's would: it must ignore the signal itself.
            if (faults.fileSizeLimit) FileFaults::LimitFileSize(*faults.fileSizeLimit, FileFaults::FileSizeSignal::Default);
            execvpe(program.c_str(), argv.data(), envp.data());
            // Reached when execvpe fails. _exit ends the child without running the exit handlers
            // or flushing the buffers copied from the parent, and the caller sees exit code 127
            // rather than an exception.
            _exit(127);
        }
        if (child < 0) throw std::runtime_error("cannot start " + program);
    } else {
        const int spawned = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawnp returns an error number directly, so zero is the sole success value.
        if (spawned != 0) throw std::runtime_error("cannot start " + program);
    }
    int status = 0;
    // The files are read after this wait, once the child has ended and finished its own writes.
    waitpid(child, &status, 0);
    ProcessResult result;
    // A child ended by a signal has no exit status and is reported as -1; a normal exit with 3
    // gives 3.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadText(outFile);
    result.errors = ReadText(errorFile);
    return result;
}

}  // namespace AppTests
