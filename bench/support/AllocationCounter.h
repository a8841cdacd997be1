#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

// Counts the heap allocations of the whole process, at malloc level: every
// call of malloc, calloc, realloc and the aligned allocators, so that
// operator new (which reaches malloc), Bullet, SDL and SQLite all count.
// Threads count too.
namespace AllocationCounter {
std::uint64_t Count();

// Runs `body` once per iteration of the benchmark and reports, as the counter
// `name`, how many allocations an iteration made on average.
template <class Body>
void CountPerIteration(benchmark::State& state, const char* name, Body&& body) {
    const std::uint64_t before = Count();
    for (auto _ : state) body();
    state.counters[name] =
        static_cast<double>(Count() - before) / static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
}
}  // namespace AllocationCounter
