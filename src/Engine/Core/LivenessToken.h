#pragma once

#include <memory>

namespace Engine::detail {

// A new liveness token (true until its engine object is freed). Tokens come
// and go with engine objects, thousands at a scene load, and their blocks are
// all of one size: freed blocks are kept on a list per thread (a reference
// may be dropped on any thread) and handed out again instead of reaching
// malloc. The lists keep what the busiest moment needed.
std::shared_ptr<bool> MakeLivenessToken();

}  // namespace Engine::detail
