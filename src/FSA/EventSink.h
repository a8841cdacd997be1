#pragma once

#include <functional>

#include "Engine/Core/Event.h"

namespace Kestrow::FSA {

// The subscribing side of an event: callers add and remove callbacks through
// it, only the event's owner raises. A sink refers to its owner's event, so it
// is valid as long as the owner lives.
template <class... Args>
class EventSink {
public:
    explicit EventSink(Engine::Event<Args...>& event) : _event(&event) {}

    template <class Target>
    void Subscribe(Target* target, void (Target::*method)(Args...)) const {
        _event->Subscribe(target, method);
    }
    template <class Target>
    void Unsubscribe(Target* target, void (Target::*method)(Args...)) const {
        _event->Unsubscribe(target, method);
    }
    // With the operation fixed when compiled; unsubscribe it the same way.
    template <auto Method, class Target>
    void Subscribe(Target* target) const {
        _event->template Subscribe<Method>(target);
    }
    template <auto Method, class Target>
    void Unsubscribe(Target* target) const {
        _event->template Unsubscribe<Method>(target);
    }
    // A free function or lambda; `key` identifies it for Unsubscribe.
    void Subscribe(const void* key, std::function<void(Args...)> callback) const {
        _event->Subscribe(key, std::move(callback));
    }
    void Unsubscribe(const void* key) const { _event->Unsubscribe(key); }
    // Removes every callback of `target`.
    void UnsubscribeAll(const void* target) const { _event->UnsubscribeAll(target); }

private:
    Engine::Event<Args...>* _event;
};

}  // namespace Kestrow::FSA
