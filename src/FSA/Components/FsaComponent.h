#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/Reflect.h"
#include "FSA/Fsa.h"
#include "FSA/Notify.h"

namespace Kestrow::FSA::Components {

// An automaton on a scene object. On creation it builds its own Fsa from the
// authored initial state and, while enabled, re-raises that automaton's events
// as its own, with the component as sender. Subscribers subscribe to the
// component, so their subscriptions survive disabling; while disabled the
// automaton keeps working but the component raises nothing. The inner
// automaton is private, so it hands its events straight to the component
// through its own event hooks instead of through subscriptions.
// A concrete subclass registers `_initialState` (see EasyFsa).
template <class TTrigger, class TInitialState>
class FsaComponent : public Engine::ScriptedComponent, public IFsa<TTrigger> {
    static_assert(std::is_convertible_v<TInitialState*, IState<TTrigger>*>,
                  "the initial state type must be a state of the trigger type");

public:
    using typename IFsa<TTrigger>::NotificationSink;
    using typename IFsa<TTrigger>::TriggerReceivedSink;
    using typename IFsa<TTrigger>::StateChangedSink;

    // None before creation.
    IState<TTrigger>* InitialState() const override { return _fsa ? _fsa->InitialState() : nullptr; }
    // Ignored before creation; throws std::logic_error while running.
    void SetInitialState(IState<TTrigger>* state) override {
        if (_fsa) _fsa->SetInitialState(state);
    }
    IState<TTrigger>* CurrentState() const override { return _fsa ? _fsa->CurrentState() : nullptr; }
    bool IsRunning() const override { return _fsa && _fsa->IsRunning(); }
    bool IsInTerminalState() const override { return _fsa && _fsa->IsInTerminalState(); }

    // Before creation these log an error and do nothing.
    void Run() override {
        if (ReportedUninitialized()) return;
        _fsa->Run();
    }
    void Stop() override {
        if (ReportedUninitialized()) return;
        _fsa->Stop();
    }
    void Trigger(const TTrigger& trigger) override {
        if (ReportedUninitialized()) return;
        _fsa->Trigger(trigger);
    }

    NotificationSink Ran() override { return NotificationSink(_ran); }
    NotificationSink Stopped() override { return NotificationSink(_stopped); }
    TriggerReceivedSink TriggerReceived() override { return TriggerReceivedSink(_triggerReceived); }
    StateChangedSink StateChanged() override { return StateChangedSink(_stateChanged); }

    std::string ToString() const override { return Engine::TextForm(*this); }

    // The authored initial state.
    TInitialState* SerializedInitialState() const { return _initialState.get(); }

    void Awake() final {
        TInitialState* initialState = _initialState.get();
        if (initialState != nullptr) {
            _fsa.emplace(*this, initialState);
        } else {
            _fsa.emplace(*this);
        }
        OnCreated();
    }
    void OnEnable() final {
        _forwarding = _fsa.has_value();
        OnBecameEnabled();
    }
    void OnDisable() final {
        _forwarding = false;
        OnBecameDisabled();
    }

protected:
    FsaComponent() = default;

    virtual void OnCreated() {}
    virtual void OnBecameEnabled() {}
    virtual void OnBecameDisabled() {}

    // Raised apart, so that an event nobody listens to costs a test.
    virtual void OnRan() { FSA::detail::Notify(_ran, *this); }
    virtual void OnStopped() { FSA::detail::Notify(_stopped, *this); }
    virtual void OnTriggerReceived(const TTrigger& trigger) { FSA::detail::Notify(_triggerReceived, *this, trigger); }
    virtual void OnStateChanged(const StateChangeArgs<TTrigger>& args) { _stateChanged.Raise(*this, args); }

private:
    template <class>
    friend struct Engine::Reflected;

    bool ReportedUninitialized() const {
        if (_fsa) return false;
        Engine::Log::Error("FSA was not initialized yet.", this);
        return true;
    }

    // The component's own automaton: each event goes to the component while
    // it is enabled, at the moment the automaton would raise it.
    class ForwardingFsa final : public Fsa<TTrigger> {
    public:
        explicit ForwardingFsa(FsaComponent& owner) : _owner(owner) {}
        ForwardingFsa(FsaComponent& owner, IState<TTrigger>* initialState)
            : Fsa<TTrigger>(initialState), _owner(owner) {}

        // The trigger path calls the hooks below directly.
        void Trigger(const TTrigger& trigger) override { this->OfferTrigger(trigger, *this); }

    protected:
        void OnRan() override {
            if (_owner._forwarding) _owner.OnRan();
        }
        void OnStopped() override {
            if (_owner._forwarding) _owner.OnStopped();
        }
        void OnTriggerReceived(const TTrigger& trigger) override {
            if (_owner._forwarding) _owner.OnTriggerReceived(trigger);
        }
        void OnStateChanged(IState<TTrigger>* oldState, IState<TTrigger>* newState) override {
            if (_owner._forwarding) _owner.OnStateChanged(StateChangeArgs<TTrigger>{oldState, newState});
        }

    private:
        friend class Fsa<TTrigger>;
        FsaComponent& _owner;
    };

    Engine::Ref<TInitialState> _initialState;
    // Inside the component, so the trigger path reaches it without a pointer.
    std::optional<ForwardingFsa> _fsa;
    bool _forwarding = false;
    Engine::Event<IFsa<TTrigger>&> _ran;
    Engine::Event<IFsa<TTrigger>&> _stopped;
    Engine::Event<IFsa<TTrigger>&, const TTrigger&> _triggerReceived;
    Engine::Event<IFsa<TTrigger>&, const StateChangeArgs<TTrigger>&> _stateChanged;
};

}  // namespace Kestrow::FSA::Components
