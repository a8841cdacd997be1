// The benchmark programs define fsync and fdatasync: each call is counted
// when it comes from the main thread, then forwarded to the C library's own.
#include "support/SyncCounter.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {
std::atomic<std::uint64_t> mainThreadSyncs{0};
const std::thread::id mainThread = std::this_thread::get_id();

void CountIfMain() {
    if (std::this_thread::get_id() == mainThread) mainThreadSyncs.fetch_add(1, std::memory_order_relaxed);
}

using SyncFunction = int (*)(int);

SyncFunction Next(const char* name) { return reinterpret_cast<SyncFunction>(dlsym(RTLD_NEXT, name)); }
}  // namespace

namespace SyncCounter {
std::uint64_t MainThreadSyncs() { return mainThreadSyncs.load(std::memory_order_relaxed); }
}  // namespace SyncCounter

extern "C" {
int fsync(int descriptor) {
    static const SyncFunction next = Next("fsync");
    CountIfMain();
    return next(descriptor);
}

int fdatasync(int descriptor) {
    static const SyncFunction next = Next("fdatasync");
    CountIfMain();
    return next(descriptor);
}
}  // extern "C"
