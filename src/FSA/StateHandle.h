#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/EngineObject.h"
#include "FSA/IState.h"

namespace Kestrow::FSA::detail {

// The liveness token of a state, or none for a plain state.
template <class T>
std::shared_ptr<bool> LivenessTokenOf(IState<T>* state) {
    if (const auto* engineObject = dynamic_cast<const Engine::EngineObject*>(state)) {
        return engineObject->LivenessToken();
    }
    return nullptr;
}

// The liveness tokens of the states an automaton has met, so that moving
// between them costs no cross-cast. A remembered live token proves the
// remembered state is still the object at that address; a dead one is looked
// up again (another state may have taken the address).
template <class T>
class StateTokens {
public:
    std::shared_ptr<bool> For(IState<T>* state) {
        for (Known& known : _known) {
            if (known.state != state) continue;
            if (known.alive && !*known.alive) known.alive = LivenessTokenOf(state);
            return known.alive;
        }
        _known.push_back({state, LivenessTokenOf(state)});
        return _known.back().alive;
    }

private:
    struct Known {
        IState<T>* state;
        std::shared_ptr<bool> alive;
    };
    std::vector<Known> _known;
};

// A reference to a state that reads as none once the state, when it is an
// engine object (a state component), has been destroyed; plain states are
// the caller's to keep alive. Keeps automata from reaching into freed states.
template <class T>
class StateHandle {
public:
    StateHandle() = default;
    explicit StateHandle(IState<T>* state) { Reset(state); }

    void Reset(IState<T>* state) {
        _state = state;
        _alive = LivenessTokenOf(state);
    }
    // The same, with the token from the automaton's memory of its states.
    void Reset(IState<T>* state, StateTokens<T>& tokens) {
        _state = state;
        if (state == nullptr) {
            _alive.reset();
        } else {
            _alive = tokens.For(state);
        }
    }

    IState<T>* get() const { return _alive && !*_alive ? nullptr : _state; }

private:
    IState<T>* _state = nullptr;
    std::shared_ptr<bool> _alive;
};

}  // namespace Kestrow::FSA::detail
