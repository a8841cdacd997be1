/*
 * Turns pointer samples into down, up, drag and click calls on UI components. Process refreshes
 * the canvases and then routes a sample by its phase to PressDown, Move or Release, with the Press
 * record of its pointer id. A raycast finds the front-most graphic, FindHandlerObject climbs from
 * there to the nearest object with a fitting handler, and Execute calls the handlers on it.
 * PressDown stores the press and drag receivers that the later steps rely on, so a move or an up
 * without a down before it is ignored.
 */
#include "Engine/UI/EventSystem.h"

#include <exception>
#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasRegistry.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UIInputDispatch.h"

namespace Engine {

namespace {

// A disabled handler does not count, so the search in FindHandlerObject goes on to the parent.
template <class Handler>
bool HasHandler(const SceneObject& object) {
    for (const auto& component : object.components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr && component->isActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace

EventSystem::EventSystem() {
    // Up to ten presses and eight receivers fit without another allocation.
    presses_.reserve(10);
    receivers_.reserve(8);
}

EventSystem* EventSystem::current() {
    // The result is null without a current runtime, and also while that runtime has no
    // UIInputDispatch.
    if (!HasCurrent()) return nullptr;
    UIInputDispatch* dispatch = Current().FindSubsystem<UIInputDispatch>();
    return dispatch ? dispatch->current() : nullptr;
}

void EventSystem::OnEnable() { Current().GetSubsystem<UIInputDispatch>().Enable(*this); }

void EventSystem::OnDisable() {
    Current().GetSubsystem<UIInputDispatch>().Disable(*this);
    presses_.clear();
}

void EventSystem::RefreshCanvases() const {
    CanvasRegistry* registry = Current().FindSubsystem<CanvasRegistry>();
    if (registry == nullptr) return;
    for (Canvas* canvas : registry->canvases()) canvas->UpdateLayout();
}

SceneObject* EventSystem::RaycastObject(const Vector2& screenPoint) const {
    CanvasRegistry* registry = Current().FindSubsystem<CanvasRegistry>();
    if (registry == nullptr) return nullptr;
    const std::vector<Canvas*>& canvases = registry->canvases();
    // The registry is ordered from back to front, so walking it backwards meets the front-most
    // canvas first, and the first hit decides.
    for (auto at = canvases.rbegin(); at != canvases.rend(); ++at) {
        if (Graphic* hit = (*at)->Raycast(screenPoint)) return &hit->sceneObject();
    }
    return nullptr;
}

bool EventSystem::IsPointerPressed(int pointerId) const {
    for (const Press& press : presses_) {
        if (press.active && press.data.pointerId == pointerId) return true;
    }
    return false;
}

// The start object itself is tried first, then its parents: a press on a label inside a button
// finds the button. A null start gives null.
template <class Handler>
SceneObject* EventSystem::FindHandlerObject(SceneObject* start) const {
    for (Transform* at = start ? &start->transform() : nullptr; at != nullptr; at = at->parent()) {
        if (HasHandler<Handler>(at->sceneObject())) return &at->sceneObject();
    }
    return nullptr;
}

// Calls the enabled handlers of this type on one object, without going to its parents. The result
// says whether there were any when the list was gathered, even if they were then skipped or threw.
template <class Handler, class Call>
bool EventSystem::Execute(SceneObject* target, Call call) {
    if (target == nullptr) return false;
    // The receivers are gathered first: a handler may change the object's
    // components. Handlers run with the list taken, so a nested dispatch
    // uses a list of its own.
    std::vector<Ref<Component>> receivers;
    receivers.swap(receivers_);
    receivers.clear();
    for (const auto& component : target->components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr && component->isActiveAndEnabled()) {
            receivers.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.get();
        // An earlier handler in this loop may have removed or disabled this receiver since the
        // list was gathered.
        if (component == nullptr || !component->isActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<Handler*>(component));
        } catch (const std::exception& error) {
            // A std::exception ends just the handler that threw it; the remaining receivers still
            // get their call.
            Log::Error(std::string("a pointer handler failed: ") + error.what(), component);
        }
    }
    const bool handled = !receivers.empty();
    receivers.clear();
    // Gives the storage back for the next dispatch. A nested dispatch may have left its own list
    // in receivers_, in which case the larger of the two is kept.
    if (receivers_.capacity() < receivers.capacity()) receivers_.swap(receivers);
    return handled;
}

// The result points into presses_, so it must not be kept across a call that adds a record or
// clears the list.
EventSystem::Press* EventSystem::FindPress(int pointerId) {
    for (Press& press : presses_) {
        if (press.active && press.data.pointerId == pointerId) return &press;
    }
    return nullptr;
}

void EventSystem::Process(const PointerSample& sample) {
    // Hit tests read laid-out positions, so the layout has to be current before the raycasts
    // below.
    RefreshCanvases();
    Press* press = FindPress(sample.pointerId);
    switch (sample.phase) {
    case PointerPhase::Down:
        // A second down without an up in between closes the old press first, so a pointer id has
        // at most one active record.
        if (press != nullptr) Release(*press, sample.position);
        PressDown(sample);
        break;
    case PointerPhase::Move:
        if (press != nullptr) Move(*press, sample.position);
        break;
    case PointerPhase::Up:
        if (press != nullptr) Release(*press, sample.position);
        break;
    }
}

void EventSystem::PressDown(const PointerSample& sample) {
    Press* press = nullptr;
    // Finished records are reused, so the list grows no longer than the largest number of presses
    // held at once.
    for (Press& candidate : presses_) {
        if (!candidate.active) {
            press = &candidate;
            break;
        }
    }
    if (press == nullptr) press = &presses_.emplace_back();
    press->active = true;
    PointerEventData& data = press->data;
    data = PointerEventData{};
    data.pointerId = sample.pointerId;
    data.position = sample.position;
    data.pressPosition = sample.position;
    data.eligibleForClick = true;

    SceneObject* hit = RaycastObject(sample.position);
    data.pointerCurrentRaycast.Reset(hit);
    data.rawPointerPress.Reset(hit);
    SceneObject* downTarget = FindHandlerObject<IPointerDownHandler>(hit);
    // The drag and click receivers are looked up before the down is sent, so
    // that what a down handler does to the hierarchy cannot change them.
    SceneObject* dragTarget = FindHandlerObject<IDragHandler>(hit);
    SceneObject* clickTarget = FindHandlerObject<IPointerClickHandler>(hit);
    data.pointerDrag.Reset(dragTarget);
    // The fallback lets an object that handles clicks but not downs be remembered as pressed;
    // Release compares this field with its click receiver.
    data.pointerPress.Reset(downTarget ? downTarget : clickTarget);
    Execute<IPointerDownHandler>(downTarget, [&data](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
}

void EventSystem::Move(Press& press, const Vector2& position) {
    PointerEventData& data = press.data;
    // Measured from the previous sample, so it has to be computed before position is overwritten.
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast.Reset(RaycastObject(position));
    SceneObject* dragTarget = data.pointerDrag.get();
    if (dragTarget == nullptr) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold_);
        // Compares squares to avoid a square root: with a threshold of 10, a move of (6, 8) gives
        // 100 and starts the drag.
        const bool beyond = (position - data.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (data.useDragThreshold && !beyond) return;
        data.dragging = true;
        // A drag taken over by another object ends the press on the first one.
        SceneObject* pressed = data.pointerPress.get();
        // An object that takes both the press and the drag keeps its press, and can still be
        // clicked if the pointer is released over it.
        if (pressed != nullptr && pressed != dragTarget) {
            Execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress.Reset();
        }
    }
    // A sample at an unchanged position sends no OnDrag, though it may already have set dragging
    // above.
    if (data.delta.sqrMagnitude() == 0) return;
    Execute<IDragHandler>(dragTarget, [&data](IDragHandler& handler) { handler.OnDrag(data); });
}

void EventSystem::Release(Press& press, const Vector2& position) {
    PointerEventData& data = press.data;
    data.delta = position - data.position;
    data.position = position;
    SceneObject* over = RaycastObject(position);
    data.pointerCurrentRaycast.Reset(over);
    // Looked up before the up is sent, so that what an up handler does to the hierarchy cannot
    // redirect the click. It is held as a Ref because those handlers run before it is used.
    const Ref<SceneObject> clickTarget(FindHandlerObject<IPointerClickHandler>(over));
    Execute<IPointerUpHandler>(data.pointerPress.get(),
                               [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    // Read again after the up handlers, since they may have removed the object.
    SceneObject* pressed = data.pointerPress.get();
    // A click needs the press and the release to lead to the same object. The null test keeps a
    // press on nothing, released over nothing, from passing as a match.
    if (pressed != nullptr && data.eligibleForClick && clickTarget.get() == pressed) {
        Execute<IPointerClickHandler>(pressed,
                                      [&data](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
    // The record stays in the list for PressDown to reuse; resetting its data drops the references
    // to this press's objects.
    press.active = false;
    data = PointerEventData{};
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::EventSystem, "Engine.EventSystem")
    .Base<Engine::Behaviour>()
    .Field("pixelDragThreshold", &Engine::EventSystem::pixelDragThreshold_);
