#pragma once

namespace Engine {

struct PointerEventData;

// Components implement these to receive pointer events from the event
// system. An event goes to the nearest object, starting at the object hit
// and going up its ancestors, that has an enabled component implementing the
// interface; every such component on that object receives it.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

// Sent to the object that received the pointer down, wherever the pointer is
// released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// Sent for each movement of a pressed pointer, once it has moved beyond the
// drag threshold, to the drag handler found from the object hit at the press.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

// Sent when the pointer is released over the same object that it was pressed on.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace Engine
