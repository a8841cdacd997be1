#pragma once

#include <cstdint>

// Counts the calls of fsync and fdatasync that the main thread of the
// benchmark program makes (a durable database commit makes them), so a
// benchmark can show that a frame or a restart waits for no disk.
namespace SyncCounter {
std::uint64_t MainThreadSyncs();
}  // namespace SyncCounter
