/*
 * Plays pointer input into a small UI scene and collects what the scene does with it. Down, MoveTo
 * and Up only queue samples in the engine's PointerQueue; the handlers run when a frame is ticked,
 * and the probes then append their lines to the journal that AddProbe handed them. Objects made by
 * AddRect and AddImage hang below the canvas the constructor builds, and Draw returns that scene
 * as recorded painting.
 */
#include "UITest.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Input/PointerQueue.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Overlays.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"

namespace UITests {

namespace {

// A probe whose journal was not set still handles its events and simply leaves no line.
void Write(std::vector<std::string>* journal, const char* what, const Engine::Component& component) {
    if (journal) journal->push_back(std::string(what) + " " + component.name());
}

}  // namespace

void Probe::OnPointerDown(Engine::PointerEventData& eventData) {
    if (dragAtOnce) eventData.useDragThreshold = false;
    Write(journal, "down", *this);
}
void Probe::OnPointerUp(Engine::PointerEventData&) { Write(journal, "up", *this); }
void Probe::OnDrag(Engine::PointerEventData& eventData) {
    lastDelta = eventData.delta;
    Write(journal, "drag", *this);
}
void Probe::OnPointerClick(Engine::PointerEventData&) { Write(journal, "click", *this); }

void PressProbe::OnPointerDown(Engine::PointerEventData&) { Write(journal, "down", *this); }
void PressProbe::OnPointerUp(Engine::PointerEventData&) { Write(journal, "up", *this); }

UITest::UITest() {
    Engine::Screen::SetSize(1080, 1920);
    canvasObject_ = &engine().CreateSceneObject("Canvas", nullptr, Engine::TypeOf<Engine::RectTransform>());
    canvasObject_->AddComponent<Engine::Canvas>();
    Engine::SceneObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
}

Engine::Canvas& UITest::canvas() { return *canvasObject_->GetComponent<Engine::Canvas>(); }

Engine::SceneObject& UITest::AddRect(const std::string& name, float x, float y, float width, float height,
                                     Engine::SceneObject* parent) {
    Engine::SceneObject& object =
        (parent ? *parent : *canvasObject_).CreateChild(name, Engine::TypeOf<Engine::RectTransform>());
    // CreateChild was asked for a RectTransform as the object's transform, which is what makes
    // this unchecked cast valid.
    auto& rect = static_cast<Engine::RectTransform&>(object.transform());
    // With both anchors and the pivot at zero, the anchored position runs from the parent's
    // lower-left corner to the object's own, and the size delta is the size itself. Values of 100,
    // 200, 50, 40 thus cover x from 100 to 150 and y from 200 to 240.
    rect.SetAnchorMin(Engine::Vector2::zero);
    rect.SetAnchorMax(Engine::Vector2::zero);
    rect.SetPivot(Engine::Vector2::zero);
    rect.SetSizeDelta(Engine::Vector2(width, height));
    rect.SetAnchoredPosition(Engine::Vector2(x, y));
    return object;
}

Engine::Image& UITest::AddImage(const std::string& name, float x, float y, float width, float height,
                                Engine::SceneObject* parent) {
    return AddRect(name, x, y, width, height, parent).AddComponent<Engine::Image>();
}

void UITest::Down(float x, float y, int pointer) {
    engine().GetSubsystem<Engine::PointerQueue>().Push({Engine::PointerPhase::Down, {x, y}, pointer});
}
void UITest::MoveTo(float x, float y, int pointer) {
    engine().GetSubsystem<Engine::PointerQueue>().Push({Engine::PointerPhase::Move, {x, y}, pointer});
}
void UITest::Up(float x, float y, int pointer) {
    engine().GetSubsystem<Engine::PointerQueue>().Push({Engine::PointerPhase::Up, {x, y}, pointer});
}
// Both samples are queued before the one Tick, so press and release reach the same frame. Down and
// Up used alone leave the Tick to the caller.
void UITest::Tap(float x, float y) {
    Down(x, y);
    Up(x, y);
    Tick();
}

RecordingPainter UITest::Draw() {
    RecordingPainter painter;
    engine().GetSubsystem<Engine::Overlays>().DrawAll(painter);
    return painter;
}

}  // namespace UITests

ENGINE_REGISTER_TYPE(UITests::Probe, "UITests.Probe")
    .Base<Engine::ScriptedComponent>()
    .Interface<Engine::IPointerDownHandler>()
    .Interface<Engine::IPointerUpHandler>()
    .Interface<Engine::IDragHandler>()
    .Interface<Engine::IPointerClickHandler>();

ENGINE_REGISTER_TYPE(UITests::PressProbe, "UITests.PressProbe")
    .Base<Engine::ScriptedComponent>()
    .Interface<Engine::IPointerDownHandler>()
    .Interface<Engine::IPointerUpHandler>();
