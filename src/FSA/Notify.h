#pragma once

#include "Engine/Core/Event.h"

namespace Kestrow::FSA::detail {

// Raises `event` in a call of its own, so that the automaton's trigger path
// stays small: an event nobody listens to costs one test there, and the raise
// keeps its registers to itself.
template <class... Args>
[[gnu::noinline]] void RaiseApart(Engine::Event<Args...>& event, Args... args) {
    event.Raise(args...);
}

template <class... Args, class... Values>
void Notify(Engine::Event<Args...>& event, Values&&... values) {
    if (event.HasSubscribers()) RaiseApart<Args...>(event, values...);
}

}  // namespace Kestrow::FSA::detail
