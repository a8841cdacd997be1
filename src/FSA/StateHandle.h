#pragma once

#include <vector>

#include "Engine/Core/EngineObject.h"
#include "FSA/IState.h"

namespace Kestrow::FSA::detail {

// The liveness token of a state, or none for a plain state.
template <class T>
Engine::AliveToken LivenessTokenOf(IState<T>* state) {
    if (const auto* engineObject = dynamic_cast<const Engine::EngineObject*>(state)) {
        return engineObject->LivenessToken();
    }
    return nullptr;
}

// The liveness tokens of the states an automaton has met, so that moving
// between them costs no cross-cast and no reference counting. A remembered
// live token proves the remembered state is still the object at that
// address; a dead one is looked up again (another state may have taken the
// address) and kept, since handles may still read it. The flags live as long
// as this memory, that is as long as the automaton.
template <class T>
class StateTokens {
public:
    // The flag that reads false once the state is destroyed; none for a
    // plain state.
    const bool* AliveFlagOf(IState<T>* state) {
        for (const Known& known : _known) {
            if (known.state == state && (!known.alive || *known.alive)) return known.alive.get();
        }
        return Learn(state);
    }

private:
    [[gnu::noinline]] const bool* Learn(IState<T>* state) {
        for (Known& known : _known) {
            if (known.state != state) continue;
            _retired.push_back(std::move(known.alive));
            known.alive = LivenessTokenOf(state);
            return known.alive.get();
        }
        _known.push_back({state, LivenessTokenOf(state)});
        return _known.back().alive.get();
    }

    struct Known {
        IState<T>* state;
        Engine::AliveToken alive;
    };
    std::vector<Known> _known;
    std::vector<Engine::AliveToken> _retired;
};

// A reference to a state that reads as none once the state, when it is an
// engine object (a state component), has been destroyed; plain states are
// the caller's to keep alive. Keeps automata from reaching into freed states.
template <class T>
class StateHandle {
public:
    StateHandle() = default;
    explicit StateHandle(IState<T>* state) { Reset(state); }

    // Keeps the state's liveness token itself.
    void Reset(IState<T>* state) {
        _state = state;
        _owned = LivenessTokenOf(state);
        _alive = _owned.get();
    }
    // Reads the flag kept by the automaton's memory of its states, which
    // outlives the handle.
    void Reset(IState<T>* state, StateTokens<T>& tokens) {
        _state = state;
        if (_owned) _owned.reset();
        _alive = state == nullptr ? nullptr : tokens.AliveFlagOf(state);
    }

    IState<T>* get() const { return _alive != nullptr && !*_alive ? nullptr : _state; }

private:
    IState<T>* _state = nullptr;
    const bool* _alive = nullptr;
    Engine::AliveToken _owned;
};

}  // namespace Kestrow::FSA::detail
