#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "UI/Screens/IGameScreen.h"
#include "UI/Screens/IScreenListener.h"
#include "UI/Screens/Raycasts/NullRaycastBlocker.h"
#include "UI/Screens/Raycasts/RaycastBlocker.h"

namespace Engine {
class SceneObject;
}

namespace Kestrow::UI::Screens {

// A UI screen on an object of the canvas. Opening switches the object on and
// brings it to the front; closing tells the listeners, blocks input to the
// screen and moves it to the back, and the object switches itself off on the
// first frame in which no listener needs waiting for. The listeners are the
// IScreenListener components on the screen's object and below it, gathered
// once; a nested screen stands for its whole subtree, so it opens and closes
// with this one, and a closing screen stays on until its nested screens have
// switched themselves off.
class GameScreen final : public Engine::ScriptedComponent, public IScreenListener, public IGameScreen {
public:
    bool IsOpened() const override { return _isOpened == true; }
    // Does nothing on an open screen.
    void Open() override;
    ScreenEventSink Opened() override { return ScreenEventSink(_opened); }
    // Does nothing on a closed screen.
    void Close() override;
    ScreenEventSink Closed() override { return ScreenEventSink(_closed); }
    // Closes, switches the object off and tells the listeners, even when the
    // screen was already closed.
    void CloseImmediately() override;
    ScreenEventSink ClosedImmediately() override { return ScreenEventSink(_closedImmediately); }

    void Awake() override;
    void Update() override;

private:
    ENGINE_REFLECT(GameScreen)

    // As a listener of a parent screen: follow it, and make it wait until
    // this object is off.
    bool ShouldBeAwaited() override { return ObjectIsActive(); }
    void OnUpdate(IGameScreen& gameScreen, float deltaTime) override;
    void OnOpened(IGameScreen& gameScreen) override;
    void OnClosed(IGameScreen& gameScreen) override;
    void OnClosedImmediately(IGameScreen& gameScreen) override;

    bool ObjectIsActive() const;
    void SetObjectIsActive(bool active);
    Raycasts::IRaycastBlocker& RaycastBlocker();
    const std::vector<Engine::Ref<IScreenListener>>& Listeners();
    void GatherListeners(const Engine::SceneObject& sceneObject);
    // The listener as the context of a log line (the screen when it is not an object).
    const Engine::Object* ContextOf(IScreenListener& listener) const;
    template <class Notification>
    void NotifyListeners(Notification notify);

    bool _closeOnStart = true;
    bool _blockRaycastsWhenClosed = true;
    Engine::Event<IGameScreen&> _opened;
    Engine::Event<IGameScreen&> _closed;
    Engine::Event<IGameScreen&> _closedImmediately;
    std::optional<bool> _isOpened;
    bool _raycastBlockerMade = false;
    Engine::Ref<Raycasts::RaycastBlocker> _raycastBlocker;
    Raycasts::NullRaycastBlocker _nullRaycastBlocker;
    bool _listenersGathered = false;
    std::vector<Engine::Ref<IScreenListener>> _listeners;
};

}  // namespace Kestrow::UI::Screens
