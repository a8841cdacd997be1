#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

// What the event system knows of one pointer (a finger or the mouse) while
// it is pressed; handed to the pointer handlers. Positions are screen pixels,
// origin bottom left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    // The movement since the pointer's previous event.
    Vector2 delta;
    // Where the pointer went down.
    Vector2 pressPosition;
    // The object under the pointer now (the one of its front-most raycast
    // target graphic), or absent.
    Ref<SceneObject> pointerCurrentRaycast;
    // The object that received the pointer down (or, without a down handler,
    // the click handler under it).
    Ref<SceneObject> pointerPress;
    // The object hit when the pointer went down.
    Ref<SceneObject> rawPointerPress;
    // The object that receives the drags of this press.
    Ref<SceneObject> pointerDrag;
    // True once the pointer moved beyond the drag threshold while pressed.
    bool dragging = false;
    // A handler may turn this off in its pointer down to get drags at once.
    bool useDragThreshold = true;
    // True until a drag hands the press over to another object.
    bool eligibleForClick = false;
};

}  // namespace Engine
