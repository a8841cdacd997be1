#pragma once

namespace Kestrow::FSA {

template <class T>
class IFsa;

// Data of a state's TriggerReceived: the automaton that offered the trigger,
// and the trigger.
template <class T>
struct TriggerArgs {
    IFsa<T>* Fsa = nullptr;
    T Trigger{};
};

}  // namespace Kestrow::FSA
