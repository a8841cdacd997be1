#pragma once

#include <string>

#include "FSA/EventSink.h"
#include "FSA/TriggerArgs.h"

namespace Kestrow::FSA {

template <class T>
class IFsa;

// A state of an automaton over triggers of type T (a type with value
// equality and a consistent std::hash). The state alone decides whether a
// trigger moves the automaton, and where to.
template <class T>
class IState {
public:
    using TriggerReceivedSink = EventSink<IState<T>&, const TriggerArgs<T>&>;

    virtual ~IState() = default;

    // An end state. The automaton only reports it; it does not stop by itself.
    virtual bool IsTerminal() const = 0;
    // Offers a trigger; true means that the automaton moves to `newState`.
    virtual bool Trigger(IFsa<T>& fsa, const T& trigger, IState<T>*& newState) = 0;
    // Raised for every offered trigger, with the state as sender.
    virtual TriggerReceivedSink TriggerReceived() = 0;

    // The state in log lines.
    virtual std::string ToString() const = 0;
};

}  // namespace Kestrow::FSA
