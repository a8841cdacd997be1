#pragma once

#include <functional>

#include "Engine/Core/Event.h"

namespace Kestrow::UI::Screens {

class IGameScreen;

// The subscribing side of a screen's event: callers add and remove callbacks
// through it, only the screen raises. Callbacks receive the screen as sender.
// A sink refers to its screen's event, so it is valid as long as the screen lives.
class ScreenEventSink {
public:
    using Event = Engine::Event<IGameScreen&>;

    explicit ScreenEventSink(Event& event) : _event(&event) {}

    template <class Target>
    void Subscribe(Target* target, void (Target::*method)(IGameScreen&)) const {
        _event->Subscribe(target, method);
    }
    template <class Target>
    void Unsubscribe(Target* target, void (Target::*method)(IGameScreen&)) const {
        _event->Unsubscribe(target, method);
    }
    // A free function or lambda; `key` identifies it for Unsubscribe.
    void Subscribe(const void* key, std::function<void(IGameScreen&)> callback) const {
        _event->Subscribe(key, std::move(callback));
    }
    void Unsubscribe(const void* key) const { _event->Unsubscribe(key); }

private:
    Event* _event;
};

}  // namespace Kestrow::UI::Screens
