/*
 * Registers JSON text with the content database under a path and instantiates templates from it,
 * which spares the motion tests any files.
 */
#include "MotionTest.h"

#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Screen.h"

namespace MotionTests {

MotionTest::MotionTest() : content_(Engine::ContentDatabase::Open(engine(), dataDirectory())) {
    Engine::Screen::SetSize(1080, 1920);
}

Engine::SceneObject& MotionTest::Place(const std::string& json) {
    // The counter gives each template its own path, so one test can place several.
    const std::string path = "tests/Placed" + std::to_string(++placed_) + ".template.json";
    content_.LoadText(path, json);
    return Engine::Instantiate(content_.LoadTemplate(path));
}

void MotionTest::Add(const std::string& path, const std::string& json) { content_.LoadText(path, json); }

}  // namespace MotionTests
