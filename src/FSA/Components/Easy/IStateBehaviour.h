#pragma once

#include "FSA/IFsa.h"

namespace Kestrow::FSA::Components::Easy {

// Something updated each frame and each physics step while the automaton is
// in a state it accepts.
template <class T>
class IStateBehaviour {
public:
    virtual ~IStateBehaviour() = default;

    // The behaviour's own switch, apart from any component switch.
    virtual bool Enabled() const = 0;
    virtual void Enabled(bool enabled) = 0;
    virtual void TryInvokeUpdate(float deltaTime, IFsa<T>& fsa) = 0;
    virtual void TryInvokePhysicsStep(float deltaTime, IFsa<T>& fsa) = 0;
};

}  // namespace Kestrow::FSA::Components::Easy
