#pragma once

#include <string>

#include "FSA/ArgumentNull.h"
#include "FSA/IFsa.h"
#include "FSA/Logging/IFsaLogger.h"
#include "FSA/Logging/LogAction.h"
#include "FSA/Logging/TextOf.h"

namespace Kestrow::FSA::Logging {

// Writes one line per event of an automaton to a log action, between Start
// and Stop. Each Start subscribes once more and each Stop removes one
// subscription, so Start twice logs every event twice. The logger names the
// automaton given here, whatever sender an event passes.
template <class T>
class FsaLogger : public IFsaLogger {
public:
    // Subscribes nothing yet. Throws std::invalid_argument when `logAction` is empty.
    FsaLogger(IFsa<T>& fsa, LogAction logAction) : _fsa(&fsa), _logAction(std::move(logAction)) {
        if (!_logAction) detail::ThrowArgumentNull("logAction");
    }
    FsaLogger(const FsaLogger&) = delete;
    FsaLogger& operator=(const FsaLogger&) = delete;
    // A logger destroyed while started takes its callbacks with it, so the
    // automaton never calls into a logger that is gone. A stopped logger
    // does not touch the automaton, which may be gone first.
    ~FsaLogger() override {
        if (_starts == 0) return;
        _fsa->Ran().UnsubscribeAll(this);
        _fsa->Stopped().UnsubscribeAll(this);
        _fsa->TriggerReceived().UnsubscribeAll(this);
        _fsa->StateChanged().UnsubscribeAll(this);
    }

    void Start() override {
        ++_starts;
        _fsa->Ran().Subscribe(this, &FsaLogger::OnRan);
        _fsa->Stopped().Subscribe(this, &FsaLogger::OnStopped);
        _fsa->TriggerReceived().Subscribe(this, &FsaLogger::OnTriggerReceived);
        _fsa->StateChanged().Subscribe(this, &FsaLogger::OnStateChanged);
    }

    void Stop() override {
        if (_starts > 0) --_starts;
        _fsa->Ran().Unsubscribe(this, &FsaLogger::OnRan);
        _fsa->Stopped().Unsubscribe(this, &FsaLogger::OnStopped);
        _fsa->TriggerReceived().Unsubscribe(this, &FsaLogger::OnTriggerReceived);
        _fsa->StateChanged().Unsubscribe(this, &FsaLogger::OnStateChanged);
    }

private:
    static std::string TextOfState(const IState<T>* state) { return state ? state->ToString() : std::string(); }

    void OnRan(IFsa<T>&) {
        _logAction("FSA " + _fsa->ToString() + " has been ran from state " + TextOfState(_fsa->InitialState()) +
                   ".");
    }
    void OnStopped(IFsa<T>&) { _logAction("FSA " + _fsa->ToString() + " has been stopped."); }
    void OnTriggerReceived(IFsa<T>&, const T& trigger) {
        _logAction("FSA " + _fsa->ToString() + " has received trigger " + TextOf(trigger) + ".");
    }
    void OnStateChanged(IFsa<T>&, const StateChangeArgs<T>& args) {
        _logAction("State of the FSA " + _fsa->ToString() + " has been changed from " + TextOfState(args.OldState) +
                   " to " + TextOfState(args.NewState) + ".");
    }

    IFsa<T>* _fsa;
    LogAction _logAction;
    // Starts not matched by a Stop: the subscriptions each event holds.
    int _starts = 0;
};

}  // namespace Kestrow::FSA::Logging
