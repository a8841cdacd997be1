#pragma once

#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/UI/PointerHandlers.h"
#include "RecordingPainter.h"
#include "Support/EngineTest.h"

namespace Engine {
class Canvas;
class Image;
}  // namespace Engine

namespace UITests {

// Writes every pointer event it receives into a journal: "down Name",
// "up Name", "drag Name", "click Name".
class Probe : public Engine::ScriptedComponent,
              public Engine::IPointerDownHandler,
              public Engine::IPointerUpHandler,
              public Engine::IDragHandler,
              public Engine::IPointerClickHandler {
public:
    std::vector<std::string>* journal = nullptr;
    Engine::Vector2 lastDelta;
    // Turns the drag threshold off for its presses.
    bool dragAtOnce = false;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
};

// Only the down and up events.
class PressProbe : public Engine::ScriptedComponent,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler {
public:
    std::vector<std::string>* journal = nullptr;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
};

// A 1080 x 1920 screen with a canvas ("Canvas") and an event system.
class UITest : public EngineTest {
protected:
    UITest();

    Engine::SceneObject& canvasObject() { return *canvasObject_; }
    Engine::Canvas& canvas();

    // A UI object under `parent` (the canvas when null) covering x, y, width,
    // height of its parent's rectangle, counted from its lower-left corner.
    Engine::SceneObject& AddRect(const std::string& name, float x, float y, float width, float height,
                                 Engine::SceneObject* parent = nullptr);
    Engine::Image& AddImage(const std::string& name, float x, float y, float width, float height,
                            Engine::SceneObject* parent = nullptr);
    template <class P>
    P& AddProbe(Engine::SceneObject& object) {
        P& probe = object.AddComponent<P>();
        probe.journal = &journal;
        return probe;
    }

    // Pointer samples, delivered in the next frame.
    void Down(float x, float y, int pointer = 0);
    void MoveTo(float x, float y, int pointer = 0);
    void Up(float x, float y, int pointer = 0);
    void Tap(float x, float y);

    // Draws every overlay into a fresh recording painter.
    RecordingPainter Draw();

    std::vector<std::string> journal;

private:
    Engine::SceneObject* canvasObject_ = nullptr;
};

}  // namespace UITests
