#pragma once

#include "FSA/State.h"

namespace Kestrow::FSA {

// A state that reacts to nothing; its TriggerReceived still fires for every trigger.
template <class T>
class NullState final : public State<T> {
public:
    NullState() = default;

protected:
    bool HandleTrigger(IFsa<T>&, const T&, IState<T>*& state) override {
        state = nullptr;
        return false;
    }
};

}  // namespace Kestrow::FSA
