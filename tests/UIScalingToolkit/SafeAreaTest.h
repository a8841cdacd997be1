#pragma once

#include <string>

#include "Engine/Math/Rect.h"
#include "Support/EngineTest.h"

namespace Engine {
class ContentDatabase;
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace SafeAreaTests {

// A 1080 x 2340 screen whose safe area leaves 100 pixels at the bottom and at
// the top, and UI written as templates.
class SafeAreaTest : public EngineTest {
protected:
    static constexpr Engine::Rect kSafeArea{0, 100, 1080, 2140};

    SafeAreaTest();

    // Instantiates a template written as JSON (under `parent`, when given).
    Engine::SceneObject& Place(const std::string& json, Engine::SceneObject* parent = nullptr);
    // A canvas "UI" carrying `rootComponents` after its Canvas, with the child
    // "Safe", a rectangle off the safe area that carries `safeComponents`.
    Engine::SceneObject& PlaceCanvas(const std::string& rootComponents, const std::string& safeComponents);

    static Engine::RectTransform& RectOf(Engine::SceneObject& object);
    // The child "Safe" of a canvas made by PlaceCanvas.
    static Engine::RectTransform& SafeRect(Engine::SceneObject& canvas);
    // The rectangle's corners in screen pixels, after a layout of its canvas.
    static Engine::Rect ScreenRect(Engine::SceneObject& canvas, Engine::RectTransform& rect);

private:
    Engine::ContentDatabase& content_;
    int placed_ = 0;
};

void ExpectRect(const Engine::Rect& actual, const Engine::Rect& expected, float tolerance = 1e-3f);

}  // namespace SafeAreaTests
