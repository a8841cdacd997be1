#pragma once

#include <string>

#include "Support/EngineTest.h"

namespace Engine {
class ContentDatabase;
class SceneObject;
}  // namespace Engine

namespace MotionTests {

// UI motion written as templates and assets, on a 1080 x 1920 screen.
class MotionTest : public EngineTest {
protected:
    MotionTest();

    // Instantiates a template written as JSON.
    Engine::SceneObject& Place(const std::string& json);
    // Adds an asset (or template) under `path` for later references.
    void Add(const std::string& path, const std::string& json);

private:
    Engine::ContentDatabase& content_;
    int placed_ = 0;
};

}  // namespace MotionTests
