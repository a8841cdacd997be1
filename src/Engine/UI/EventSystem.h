#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/PointerQueue.h"
#include "Engine/Reflection/Reflect.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine {

class Component;
class SceneObject;

// Turns pointer samples into UI pointer events. Each sample is hit-tested
// against the raycast-target graphics of the top-level canvases, front to
// back (later siblings and higher sorting orders first). A press sends
// pointer down to the nearest down handler at or above the object hit;
// movements of the pressed pointer beyond pixelDragThreshold send drags to
// the drag handler found from the object pressed; the release sends pointer
// up to the object that received the down, and a click when it is released
// over that same object. The event system most recently enabled handles the
// samples that the runtime's input phase takes from the PointerQueue.
class EventSystem : public Behaviour {
public:
    EventSystem();

    // The event system that receives input now, or nullptr.
    static EventSystem* current();

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    // The object of the front-most raycast-target graphic under a point in
    // screen pixels, or nullptr.
    SceneObject* RaycastObject(const Vector2& screenPoint) const;
    // Whether any pointer is pressed over a UI object.
    bool IsPointerPressed(int pointerId) const;

    void Process(const PointerSample& sample);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(EventSystem)

    struct Press {
        bool active = false;
        PointerEventData data;
    };

    Press* FindPress(int pointerId);
    void PressDown(const PointerSample& sample);
    void Move(Press& press, const Vector2& position);
    void Release(Press& press, const Vector2& position);
    void RefreshCanvases() const;

    // The nearest object from `start` upwards with an enabled component
    // implementing Handler.
    template <class Handler>
    SceneObject* FindHandlerObject(SceneObject* start) const;
    // Calls `call` on every enabled component of `target` implementing
    // Handler; false when there is none.
    template <class Handler, class Call>
    bool Execute(SceneObject* target, Call call);

    int pixelDragThreshold_ = 10;
    std::vector<Press> presses_;
    std::vector<Ref<Component>> receivers_;
};

}  // namespace Engine
