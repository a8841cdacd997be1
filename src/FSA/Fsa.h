#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "Engine/Core/Event.h"
#include "FSA/ArgumentNull.h"
#include "FSA/IFsa.h"
#include "FSA/Notify.h"
#include "FSA/StateHandle.h"
#include "FSA/TypeName.h"

namespace Kestrow::FSA {

// The automaton: stopped until Run enters the initial state; while running,
// each trigger is offered to the current state. Events are raised
// synchronously inside the call that causes them, with the automaton as
// sender; a callback may call back into the automaton.
template <class T>
class Fsa : public IFsa<T> {
public:
    Fsa() = default;
    // Throws std::invalid_argument when `initialState` is missing.
    explicit Fsa(IState<T>* initialState) {
        if (initialState == nullptr) detail::ThrowArgumentNull("initialState");
        Fsa::SetInitialState(initialState);
    }
    Fsa(const Fsa&) = delete;
    Fsa& operator=(const Fsa&) = delete;

    IState<T>* InitialState() const override { return _initialState.get(); }
    // Throws std::logic_error while running; none is allowed.
    void SetInitialState(IState<T>* state) override {
        if (_isRunning) throw std::logic_error("Initial state cannot be changed when FSA is running.");
        _initialState.Reset(state, _stateTokens);
    }
    IState<T>* CurrentState() const override { return _currentState.get(); }
    bool IsRunning() const override { return _isRunning; }
    bool IsInTerminalState() const override {
        const IState<T>* current = CurrentState();
        return current != nullptr && current->IsTerminal();
    }

    // Enters the initial state and raises Ran, then StateChanged(none,
    // initial); does nothing while running. Throws std::logic_error when no
    // initial state is set (the automaton then counts as running, without a
    // current state, until Stop).
    void Run() override {
        if (_isRunning) return;
        _isRunning = true;
        IState<T>* initial = this->InitialState();
        if (initial == nullptr) throw std::logic_error("Initial state is not set.");
        _currentState.Reset(initial, _stateTokens);
        OnRan();
        OnStateChanged(nullptr, initial);
    }

    // Raises Stopped when running. The current state stays readable.
    void Stop() override {
        if (!_isRunning) return;
        _isRunning = false;
        OnStopped();
    }

    // Offers the trigger to the current state (which raises its own
    // TriggerReceived); when the state moves the automaton, raises
    // StateChanged (also for a move to the same state); then raises
    // TriggerReceived. Dropped silently while stopped, and while running
    // without a current state (after a failed Run, or when the current state
    // was none or has been destroyed).
    void Trigger(const T& trigger) override { OfferTrigger(trigger, *this); }

    typename IFsa<T>::NotificationSink Ran() override { return typename IFsa<T>::NotificationSink(_ran); }
    typename IFsa<T>::NotificationSink Stopped() override { return typename IFsa<T>::NotificationSink(_stopped); }
    typename IFsa<T>::TriggerReceivedSink TriggerReceived() override {
        return typename IFsa<T>::TriggerReceivedSink(_triggerReceived);
    }
    typename IFsa<T>::StateChangedSink StateChanged() override {
        return typename IFsa<T>::StateChangedSink(_stateChanged);
    }

    std::string ToString() const override { return detail::TypeNameOf(typeid(*this)); }

protected:
    // Trigger's steps, raising StateChanged and TriggerReceived through
    // `hooks`: the automaton itself, or a final subclass whose own hooks are
    // then called without virtual dispatch.
    template <class Hooks>
    void OfferTrigger(const T& trigger, Hooks& hooks) {
        if (!_isRunning) return;
        IState<T>* current = _currentState.get();
        if (current == nullptr) return;
        IState<T>* next = nullptr;
        if (current->Trigger(*this, trigger, next)) {
            // Read after the call: a trigger fired from inside it has moved
            // the automaton on, and the move reported is from where it is now.
            IState<T>* old = _currentState.get();
            IState<T>* const entered = next;  // a copy, so no pointer to the out-parameter outlives the call
            _currentState.Reset(entered, _stateTokens);
            hooks.OnStateChanged(old, entered);
        }
        hooks.OnTriggerReceived(trigger);
    }

    virtual void OnRan() { detail::Notify(_ran, *this); }
    virtual void OnStopped() { detail::Notify(_stopped, *this); }
    virtual void OnTriggerReceived(const T& trigger) { detail::Notify(_triggerReceived, *this, trigger); }
    virtual void OnStateChanged(IState<T>* oldState, IState<T>* newState) {
        detail::Notify(_stateChanged, *this, StateChangeArgs<T>{oldState, newState});
    }

private:
    detail::StateTokens<T> _stateTokens;
    detail::StateHandle<T> _initialState;
    detail::StateHandle<T> _currentState;
    bool _isRunning = false;
    Engine::Event<IFsa<T>&> _ran;
    Engine::Event<IFsa<T>&> _stopped;
    Engine::Event<IFsa<T>&, const T&> _triggerReceived;
    Engine::Event<IFsa<T>&, const StateChangeArgs<T>&> _stateChanged;
};

}  // namespace Kestrow::FSA
