#pragma once

#include <filesystem>
#include <string>
#include <sys/resource.h>

// Real file-system faults for tests, which a child process puts on itself (after fork, before
// exec: every function here is safe there).
namespace FileFaults {

// Whether a write past the file size limit raises SIGXFSZ with its default action (ending a
// program that does not ignore it) or only fails with EFBIG.
enum class FileSizeSignal { Ignored, Default };

// No file may grow beyond `bytes`. Only the soft limit changes, so LiftFileSizeLimit can undo it.
void LimitFileSize(rlim_t bytes, FileSizeSignal signal = FileSizeSignal::Ignored);
void LiftFileSizeLimit();

// Makes file permissions bind this process and the programs it runs, also as root, by dropping
// the capabilities that override them.
void ObeyFilePermissions();

// Runs an SQL script on the database file, creating it; throws std::runtime_error on failure.
void ExecuteSql(const std::filesystem::path& file, const std::string& script);

// A settings file of 64 KiB pages holding LevelNumber and MoneyValue: any write to it adds a page
// to its log, so a file size limit between 32 KiB (its shared-memory index must fit) and 64 KiB
// refuses every write and allows every read.
void WriteLargePageSettings(const std::filesystem::path& file, int levelNumber = 1, int money = 100);
constexpr rlim_t LargePageWriteLimit = 40'000;

}  // namespace FileFaults
