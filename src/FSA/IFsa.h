#pragma once

#include <string>

#include "FSA/EventSink.h"
#include "FSA/IState.h"
#include "FSA/StateChangeArgs.h"

namespace Kestrow::FSA {

// A finite-state automaton over triggers of type T. While it runs, every
// trigger goes to the current state, which decides whether and where the
// automaton moves. Every event passes the automaton as sender.
template <class T>
class IFsa {
public:
    using NotificationSink = EventSink<IFsa<T>&>;
    using TriggerReceivedSink = EventSink<IFsa<T>&, const T&>;
    using StateChangedSink = EventSink<IFsa<T>&, const StateChangeArgs<T>&>;

    virtual ~IFsa() = default;

    virtual IState<T>* InitialState() const = 0;
    virtual void SetInitialState(IState<T>* state) = 0;
    virtual IState<T>* CurrentState() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsInTerminalState() const = 0;

    virtual void Run() = 0;
    virtual void Stop() = 0;
    virtual void Trigger(const T& trigger) = 0;

    virtual NotificationSink Ran() = 0;
    virtual NotificationSink Stopped() = 0;
    virtual TriggerReceivedSink TriggerReceived() = 0;
    virtual StateChangedSink StateChanged() = 0;

    // The automaton in log lines.
    virtual std::string ToString() const = 0;
};

}  // namespace Kestrow::FSA
