/*
 * Keeps a screen's open or closed state and passes its changes and frames on to the listeners on
 * its object and below. Open and Close update the state, the raycast blocker and the sibling order
 * first, then notify the listeners and raise the event last. Close leaves the object on, and
 * Update switches it off once no listener asks to be awaited. The blocker and the listener list
 * are made on first use.
 */
#include "UI/Screens/GameScreen.h"

#include <exception>
#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::UI::Screens {

void GameScreen::Open() {
    // _isOpened starts empty, which equals neither true nor false, so the first Open or Close goes
    // through whichever it is.
    if (_isOpened == true) return;
    // On the object's first activation the creation step runs inside this
    // call and may close the screen and switch the object off again.
    SetObjectIsActive(true);
    // Written after the activation, because Awake may have just set it to false.
    _isOpened = true;
    if (!ObjectIsActive()) {
        SetObjectIsActive(true);
        _isOpened = true;
    }
    RaycastBlocker().SetActive(false);
    transform().SetAsLastSibling();
    NotifyListeners([this](IScreenListener& listener) { listener.OnOpened(*this); });
    _opened.Raise(*this);
}

void GameScreen::Close() {
    if (_isOpened == false) return;
    // Set before the listeners are told, so a Close call coming back from one of them returns at
    // once.
    _isOpened = false;
    RaycastBlocker().SetActive(true);
    transform().SetAsFirstSibling();
    NotifyListeners([this](IScreenListener& listener) { listener.OnClosed(*this); });
    _closed.Raise(*this);
}

void GameScreen::CloseImmediately() {
    Close();
    // Doesn't wait for listeners as Update does, so a closing animation gets no more frames from
    // this screen.
    SetObjectIsActive(false);
    NotifyListeners([this](IScreenListener& listener) { listener.OnClosedImmediately(*this); });
    _closedImmediately.Raise(*this);
}

void GameScreen::Awake() {
    if (_closeOnStart) {
        // When Open caused this activation, _isOpened is not yet true, so the screen closes here
        // and Open switches the object on again.
        if (_isOpened != true) CloseImmediately();
    } else {
        _isOpened = ObjectIsActive();
    }
}

void GameScreen::Update() {
    const float deltaTime = Engine::Time::unscaledDeltaTime();
    bool awaited = false;
    NotifyListeners([&](IScreenListener& listener) {
        listener.OnUpdate(*this, deltaTime);
        if (listener.ShouldBeAwaited()) awaited = true;
    });
    // The state is read after the listeners have run, so a screen reopened by one of them during
    // this frame stays on.
    if (!IsOpened() && !awaited) SetObjectIsActive(false);
}

void GameScreen::OnUpdate(IGameScreen&, float) {}

void GameScreen::OnOpened(IGameScreen&) { Open(); }

void GameScreen::OnClosed(IGameScreen&) { Close(); }

void GameScreen::OnClosedImmediately(IGameScreen&) { CloseImmediately(); }

bool GameScreen::ObjectIsActive() const { return sceneObject().activeSelf(); }

void GameScreen::SetObjectIsActive(bool active) { sceneObject().SetActive(active); }

Raycasts::IRaycastBlocker& GameScreen::RaycastBlocker() {
    if (!_raycastBlockerMade) {
        // Set even when no blocker is wanted, so the choice is made once and a destroyed blocker
        // is not replaced.
        _raycastBlockerMade = true;
        if (_blockRaycastsWhenClosed) _raycastBlocker = &Raycasts::RaycastBlocker::CreateAt(sceneObject());
    }
    // A blocker that someone destroyed blocks nothing any more.
    if (Raycasts::RaycastBlocker* blocker = _raycastBlocker.get()) return *blocker;
    return _nullRaycastBlocker;
}

const std::vector<Engine::Ref<IScreenListener>>& GameScreen::Listeners() {
    if (!_listenersGathered) {
        _listenersGathered = true;
        GatherListeners(sceneObject());
    }
    return _listeners;
}

void GameScreen::GatherListeners(const Engine::SceneObject& visited) {
    // The root is exempt, since the lookup would find this screen itself and end the search there.
    if (&visited != &sceneObject()) {
        if (auto* nested = visited.GetComponent<GameScreen>()) {
            _listeners.emplace_back(static_cast<IScreenListener*>(nested));
            // The nested screen notifies its own subtree; going deeper would tell those listeners
            // twice.
            return;
        }
    }
    for (const auto& component : visited.components()) {
        // This screen is a listener too, and CloseImmediately has no early return, so notifying
        // itself would recurse without end.
        if (component.get() == this) continue;
        if (auto* listener = dynamic_cast<IScreenListener*>(component.get())) _listeners.emplace_back(listener);
    }
    for (const Engine::Transform* child : visited.transform().children()) GatherListeners(child->sceneObject());
}

// Every listener hears of every notification: one that fails is logged with
// itself as context (a misconfigured animation, say) and counts as not to be
// waited for, and the others, the screen's own steps and its events go on.
template <class Notification>
void GameScreen::NotifyListeners(Notification notify) {
    const std::vector<Engine::Ref<IScreenListener>>& listeners = Listeners();
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        IScreenListener* listener = listeners[i].get();
        // The list is gathered once, so a listener may have been destroyed since.
        if (listener == nullptr) continue;
        try {
            notify(*listener);
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("Screen listener failed: ") + error.what(), ContextOf(*listener));
        }
    }
}

const Engine::Object* GameScreen::ContextOf(IScreenListener& listener) const {
    const Engine::Object* asObject = dynamic_cast<const Engine::Object*>(&listener);
    return asObject != nullptr ? asObject : this;
}

}  // namespace Kestrow::UI::Screens

using Kestrow::UI::Screens::GameScreen;

ENGINE_REGISTER_TYPE(GameScreen, "Kestrow.UI.Screens.GameScreen")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::UI::Screens::IScreenListener>()
    .Interface<Kestrow::UI::Screens::IGameScreen>()
    .DisallowMultiple()
    .Field("_closeOnStart", &GameScreen::_closeOnStart)
    .Field("_blockRaycastsWhenClosed", &GameScreen::_blockRaycastsWhenClosed)
    .Method("Open", &GameScreen::Open)
    .Method("Close", &GameScreen::Close)
    .Method("CloseImmediately", &GameScreen::CloseImmediately);
