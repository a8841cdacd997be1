/*
 * Limits file growth, gives up the capabilities that bypass file permissions, and prepares SQLite
 * files for tests of failing storage. Resource limits belong to the calling process and carry over
 * exec, so a child process sets them before it starts the program under test.
 * WriteLargePageSettings builds its file through ExecuteSql, which reports errors by throwing.
 */
#include "Support/FileFaults.h"

#include <csignal>
#include <linux/capability.h>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace FileFaults {

void LimitFileSize(rlim_t bytes, FileSizeSignal signal) {
    // SIG_IGN and SIG_DFL both survive exec, so the started program begins with the choice made
    // here.
    std::signal(SIGXFSZ, signal == FileSizeSignal::Ignored ? SIG_IGN : SIG_DFL);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

void LiftFileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

void ObeyFilePermissions() {
    constexpr int Overrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
    // Out of the bounding set, so that a program run as root does not get them back.
    for (const int capability : Overrides) prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0) return;
    for (const int capability : Overrides) {
        // Each element holds 32 capabilities: CAP_DAC_READ_SEARCH is 2, so its bit is 1 << 2 in
        // element 0.
        const unsigned int bit = 1u << (capability % 32);
        data[capability / 32].effective &= ~bit;
        data[capability / 32].permitted &= ~bit;
        data[capability / 32].inheritable &= ~bit;
    }
    syscall(SYS_capset, &header, data);
}

void ExecuteSql(const std::filesystem::path& file, const std::string& script) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(file.c_str(), &database);
    char* message = nullptr;
    const int result = opened == SQLITE_OK ? sqlite3_exec(database, script.c_str(), nullptr, nullptr, &message) : opened;
    // Copied before the free; when opening failed no script ran, message is null and the result
    // code supplies the text.
    const std::string reason = message != nullptr ? message : sqlite3_errstr(result);
    sqlite3_free(message);
    sqlite3_close(database);
    if (result != SQLITE_OK) throw std::runtime_error("cannot make " + file.string() + ": " + reason);
}

void WriteLargePageSettings(const std::filesystem::path& file, int levelNumber, int money) {
    // The page size comes first, because SQLite cannot change it once the database is in WAL mode.
    ExecuteSql(file, "PRAGMA page_size = 65536; PRAGMA journal_mode = WAL;"
                     "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
                     "INSERT INTO settings VALUES ('LevelNumber', " + std::to_string(levelNumber) + "), ('MoneyValue', " +
                         std::to_string(money) + ");");
}

}  // namespace FileFaults
