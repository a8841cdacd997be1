/*
 * Reads project.json files and applies them to a runtime. ReadProjectFile turns the file into a
 * ProjectFile value or throws a ContentLoadError, and ApplyProjectFile then hands that value to
 * the engine. One test uses the shared fixtures, while the others write their own file to a
 * scratch folder.
 */
#include <gtest/gtest.h>

#include "ContentTest.h"
#include "Engine/Content/ProjectFile.h"
#include "Engine/Core/ProjectSettings.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/Type.h"

namespace {

class ContentProjectTest : public ContentTest {};

TEST_F(ContentProjectTest, TheProjectFileGivesScenesPhysicsTagsLayersAndLaunchSettings) {
    const Engine::ProjectFile project = Engine::ReadProjectFile(ContentTests::FixturesFolder());
    EXPECT_EQ(project.scenes, (std::vector<std::string>{"scenes/Main.scene.json"}));
    EXPECT_EQ(project.settings.gravity, Engine::Vector3(0, -20, 0));
    EXPECT_FLOAT_EQ(project.settings.fixedDeltaTime, 0.01f);
    EXPECT_FLOAT_EQ(project.settings.maximumDeltaTime, 0.05f);
    EXPECT_EQ(project.settings.tags, (std::vector<std::string>{"Untagged", "MainCamera", "Player", "Pin"}));
    EXPECT_EQ(project.settings.layers[8], "Pins");
    EXPECT_EQ(project.settings.layers[0], "Default") << "layers not named keep their names";
    EXPECT_EQ(project.launch.windowWidth, 320);
    EXPECT_EQ(project.launch.windowHeight, 480);
    EXPECT_EQ(project.launch.frameRate, 30);
    EXPECT_FLOAT_EQ(project.launch.demoSeconds, 5);
    EXPECT_EQ(project.launch.demoLevels, 2);

    // The checks above saw only the returned value. From here on they ask the runtime, where
    // gravity goes to the project settings and the time steps to the clock.
    Engine::ApplyProjectFile(project, engine());
    EXPECT_EQ(engine().project().gravity, Engine::Vector3(0, -20, 0));
    EXPECT_FLOAT_EQ(engine().clock().fixedDeltaTime, 0.01f);
    EXPECT_FLOAT_EQ(engine().clock().maximumDeltaTime, 0.05f);
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Pins"), 8);
}

TEST_F(ContentProjectTest, ExecutionOrdersApplyToTheirTypes) {
    ContentTests::ContentFolder folder;
    folder.Write("project.json", R"({"executionOrder": {"ContentTests.Solo": -300}})");
    Engine::ApplyProjectFile(Engine::ReadProjectFile(folder.root()), engine());
    EXPECT_EQ(Engine::TypeOf<ContentTests::Solo>().ExecutionOrder(), -300);
    // The execution order belongs to the Type, which is looked up without naming a runtime, so it
    // is set to 0 again to keep -300 from reaching later tests. The cast is needed to call a
    // setter on it.
    const_cast<Engine::Type&>(Engine::TypeOf<ContentTests::Solo>()).SetExecutionOrder(0);
}

TEST_F(ContentProjectTest, EveryProblemOfTheProjectFileIsReported) {
    ContentTests::ContentFolder folder;
    // This file exists so that /scenes/0 gives no error. Of the other two entries, one is missing
    // and one has a template's suffix.
    folder.Write("scenes/Here.scene.json", R"({"objects": []})");
    folder.Write("project.json", R"({
        "scenes": ["scenes/Here.scene.json", "scenes/Gone.scene.json", "templates/T.template.json"],
        "physics": {"fixedDeltaTime": 0, "gravity": [0, -9.8]},
        "layers": {"Far": 40},
        "executionOrder": {"Nope.Missing": 1},
        "launch": {"window": [640]},
        "extra": true
    })");
    try {
        Engine::ReadProjectFile(folder.root());
        FAIL() << "the project file was accepted";
    } catch (const Engine::ContentLoadError& error) {
        std::vector<std::string> pointers;
        for (const Engine::ContentError& problem : error.errors()) {
            EXPECT_EQ(problem.file, "project.json");
            pointers.push_back(problem.pointer);
        }
        // The order is the reader's, not the file's: extra stands last in the text but is reported
        // first, and gravity comes before fixedDeltaTime although it is written after it.
        EXPECT_EQ(pointers, (std::vector<std::string>{"/extra", "/scenes/1", "/scenes/2", "/physics/gravity",
                                                      "/physics/fixedDeltaTime", "/layers/Far",
                                                      "/executionOrder/Nope.Missing", "/launch/window"}))
            << error.what();
    }
}

}  // namespace
