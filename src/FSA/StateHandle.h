#pragma once

#include <memory>

#include "Engine/Core/EngineObject.h"
#include "FSA/IState.h"

namespace Kestrow::FSA::detail {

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
        _alive.reset();
        if (const auto* engineObject = dynamic_cast<const Engine::EngineObject*>(state)) {
            _alive = engineObject->LivenessToken();
        }
    }

    IState<T>* get() const { return _alive && !*_alive ? nullptr : _state; }

private:
    IState<T>* _state = nullptr;
    std::shared_ptr<bool> _alive;
};

}  // namespace Kestrow::FSA::detail
