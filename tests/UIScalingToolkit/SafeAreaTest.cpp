/*
 * Shared base for the safe area tests: it fixes the screen, turns JSON into live objects and
 * measures the result. A test places a canvas, takes its rectangle with SafeRect and may convert
 * it to pixels with ScreenRect.
 */
#include "SafeAreaTest.h"

#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"

namespace SafeAreaTests {

// The screen is set before a test can place anything, so components see these values from the
// start. A derived constructor may still replace them.
SafeAreaTest::SafeAreaTest() : content_(Engine::ContentDatabase::Open(engine(), dataDirectory())) {
    Engine::Screen::SetSize(1080, 2340);
    Engine::Screen::SetSafeArea(kSafeArea);
}

Engine::SceneObject& SafeAreaTest::Place(const std::string& json, Engine::SceneObject* parent) {
    // The counter gives each placement its own path, so repeated calls in one test do not load
    // over an earlier template.
    const std::string path = "tests/Placed" + std::to_string(++placed_) + ".template.json";
    content_.LoadText(path, json);
    return Engine::Instantiate(content_.LoadTemplate(path), parent ? &parent->transform() : nullptr);
}

Engine::SceneObject& SafeAreaTest::PlaceCanvas(const std::string& rootComponents, const std::string& safeComponents) {
    // The comma joins the extra components to the Canvas entry, and is left out with them to keep
    // the JSON valid.
    const std::string extra = rootComponents.empty() ? "" : ", " + rootComponents;
    // The child starts with anchors, offset and size that match no expected fit, so a component
    // that does nothing is noticed.
    return Place(R"({"name": "UI", "rect": {}, "components": [{"type": "Engine.Canvas"})" + extra + R"(],
        "children": [{"name": "Safe",
            "rect": {"anchorMin": [0.2, 0.2], "anchorMax": [0.4, 0.4], "anchoredPosition": [5, 7], "sizeDelta": [30, 40]},
            "components": [)" + safeComponents + "]}]}");
}

// Throws std::bad_cast if the object has a plain Transform.
Engine::RectTransform& SafeAreaTest::RectOf(Engine::SceneObject& object) {
    return dynamic_cast<Engine::RectTransform&>(object.transform());
}

// Relies on the fitted object being the canvas's first child, as PlaceCanvas lays it out.
Engine::RectTransform& SafeAreaTest::SafeRect(Engine::SceneObject& canvas) {
    return dynamic_cast<Engine::RectTransform&>(canvas.transform().GetChild(0));
}

Engine::Rect SafeAreaTest::ScreenRect(Engine::SceneObject& canvas, Engine::RectTransform& rect) {
    // Brings the layout up to date first, since the corners are read from it.
    canvas.GetComponent<Engine::Canvas>()->UpdateLayout();
    Engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, the minimum and the maximum, which is enough for an
    // unrotated rectangle.
    return Engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

void ExpectRect(const Engine::Rect& actual, const Engine::Rect& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace SafeAreaTests
