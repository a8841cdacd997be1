/*
 * Gives code-built states their shared trigger path: Trigger takes the subclass's decision from
 * HandleTrigger, announces the trigger, then returns the decision to the automaton, which makes
 * the move itself.
 */
#pragma once

#include <string>
#include <typeinfo>

#include "Engine/Core/Event.h"
#include "FSA/IState.h"
#include "FSA/Notify.h"
#include "FSA/TypeName.h"

namespace Kestrow::FSA {

// Base of states built in code: a subclass decides in HandleTrigger; every
// offered trigger then raises TriggerReceived, whether or not it leads anywhere.
template <class T>
class State : public IState<T> {
public:
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    bool IsTerminal() const override { return _isTerminal; }

    bool Trigger(IFsa<T>& fsa, const T& trigger, IState<T>*& newState) override {
        const bool moves = HandleTrigger(fsa, trigger, newState);
        // Runs before Fsa stores the next state, so subscribers still see the old CurrentState,
        // unless a nested trigger has already moved the automaton.
        OnTriggerReceived(fsa, trigger);
        return moves;
    }

    typename IState<T>::TriggerReceivedSink TriggerReceived() override {
        return typename IState<T>::TriggerReceivedSink(_triggerReceived);
    }

    // typeid of the dereferenced object yields its dynamic type, so subclasses get their own name
    // without overriding this.
    std::string ToString() const override { return detail::TypeNameOf(typeid(*this)); }

protected:
    State() = default;

    virtual bool HandleTrigger(IFsa<T>& fsa, const T& trigger, IState<T>*& state) = 0;
    virtual void OnTriggerReceived(IFsa<T>& fsa, const T& trigger) {
        detail::Notify(_triggerReceived, *this, TriggerArgs<T>{&fsa, trigger});
    }

    void SetTerminal(bool terminal) { _isTerminal = terminal; }

private:
    bool _isTerminal = false;
    Engine::Event<IState<T>&, const TriggerArgs<T>&> _triggerReceived;
};

}  // namespace Kestrow::FSA
