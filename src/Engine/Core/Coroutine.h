#pragma once

// The standard coroutine types under one name in Engine::Coroutines. A
// standard library that still ships them as experimental (the browser
// build's, libc++ 13) provides the same names under std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace Engine::Coroutines {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace Engine::Coroutines
#else
#include <experimental/coroutine>
namespace Engine::Coroutines {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace Engine::Coroutines
#endif
