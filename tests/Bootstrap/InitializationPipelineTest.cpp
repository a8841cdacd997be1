/*
 * Builds a bootstrap pipeline from JSON written by the tests and checks what it reports while its
 * steps complete. Place() instantiates the pipeline with a progress view, two texts and the given
 * children, then listens to StateChanged, so that progress_, statuses_ and texts_ grow together by
 * one entry per change. The tests advance the engine with RunFor() and compare those lists or the
 * final state. FormatProgress() is checked on its own, and the last test loads a bootstrap scene
 * from a build list to see which objects outlive the change to the next scene.
 */
#include "Bootstrap/InitializationPipeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Bootstrap/BootstrapLoadedFlag.h"
#include "Bootstrap/UI/InitializationProgressView.h"
#include "DIFramework/Di.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Text.h"
#include "Support/EngineTest.h"
#include "Support/TempDirectory.h"

namespace {

using Kestrow::Bootstrap::InitializationPipeline;

// A pipeline with its steps and a progress view, written as a template.
class InitializationPipelineTest : public EngineTest {
protected:
    InitializationPipelineTest() : content_(Engine::ContentDatabase::Open(engine(), MakeTempDirectory("bootstrap"))) {}

    // `steps` is a raw JSON fragment of one or more child objects separated by commas. It is
    // spliced in after the Status child and its comma, so an empty string would leave a trailing
    // comma and break the template.
    InitializationPipeline& Place(int offset, const std::string& steps) {
        // The counter gives each placed template its own path, so a second call in one test does
        // not replace the first template.
        const std::string path = "t" + std::to_string(placed_++) + ".template.json";
        content_.LoadText(path, R"({"name": "Pipeline", "components": [
            {"type": "Kestrow.Bootstrap.InitializationPipeline", "fields": {"_totalStepsCountOffset": )" +
                                    std::to_string(offset) + R"(}},
            {"type": "Kestrow.Bootstrap.UI.InitializationProgressView", "fields": {
              "_pipeline": {"ref": "."}, "_progressText": {"ref": "Progress"}, "_statusText": {"ref": "Status"}}}],
          "children": [{"name": "Progress", "components": [{"type": "Engine.Text"}]},
                       {"name": "Status", "components": [{"type": "Engine.Text"}]}, )" +
                                    steps + "]}");
        Engine::SceneObject& object = Engine::Instantiate(content_.LoadTemplate(path));
        auto& pipeline = *object.GetComponent<InitializationPipeline>();
        // Subscribed after the template is instantiated, so anything raised during instantiation
        // is not recorded. The expected texts hold only if the view has already rewritten its text
        // when this handler reads it.
        pipeline.StateChanged.Subscribe(this, [this, &pipeline] {
            progress_.push_back(pipeline.Progress());
            statuses_.push_back(pipeline.Status());
            texts_.push_back(Text(pipeline, "Progress").text());
        });
        return pipeline;
    }
    // The name goes into the JSON unescaped, so it must not contain quotes or backslashes. With a
    // duration of 0.1, three steps in a row fit well inside the one second that the tests run.
    static std::string FakeStep(const std::string& name, bool active = true) {
        return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
               R"(, "components": [{"type": "Kestrow.Bootstrap.FakeInitializationStep", "fields": {"_duration": 0.1}}]})";
    }
    static Engine::Text& Text(const InitializationPipeline& pipeline, const std::string& child) {
        // Looks at direct children only, which is where Place() puts both texts. The returned
        // reference belongs to the scene object and lives as long as it does.
        for (int i = 0; i < pipeline.transform().childCount(); ++i) {
            Engine::SceneObject& object = pipeline.transform().GetChild(i).sceneObject();
            if (object.name() == child) return *object.GetComponent<Engine::Text>();
        }
        throw std::logic_error("no child " + child);
    }

    Engine::ContentDatabase& content_;
    int placed_ = 0;
    std::vector<float> progress_;
    std::vector<std::string> statuses_;
    std::vector<std::string> texts_;
};

TEST_F(InitializationPipelineTest, ThreeStepsRunInTurnAndTheViewEndsAtOneHundredPercent) {
    InitializationPipeline& pipeline = Place(0, FakeStep("Fonts") + ", " + FakeStep("Sounds") + ", " + FakeStep("Levels"));
    EXPECT_EQ(pipeline.Status(), "Initializing");
    RunFor(1);
    // Each step raises two changes under its own name, one when it starts and one when it ends.
    // The odd indexes are therefore the ends, where the progress has moved on.
    EXPECT_EQ(statuses_, (std::vector<std::string>{"Fonts", "Fonts", "Sounds", "Sounds", "Levels", "Levels"}));
    ASSERT_EQ(progress_.size(), 6u);
    EXPECT_FLOAT_EQ(progress_[1], 1.0f / 3);
    EXPECT_FLOAT_EQ(progress_[3], 2.0f / 3);
    EXPECT_FLOAT_EQ(progress_[5], 1.0f);
    // One step of three gives 33.33 percent, shown as 33, and two give 66.67, shown as 67.
    EXPECT_EQ(texts_[1], "Loading 33%...");
    EXPECT_EQ(texts_[3], "Loading 67%...");
    EXPECT_EQ(texts_[5], "Loading 100%...");
}

TEST_F(InitializationPipelineTest, AnOffsetKeepsTheProgressBelowOneAndInactiveStepsAreLeftOut) {
    InitializationPipeline& pipeline =
        Place(1, FakeStep("First") + ", " + FakeStep("Hidden", false) + ", " + FakeStep("Second"));
    RunFor(1);
    // The inactive step raises no change and does not count towards the total either.
    EXPECT_EQ(statuses_, (std::vector<std::string>{"First", "First", "Second", "Second"}));
    // Two finished steps over a total of two plus the offset of one: 2 / 3, although nothing is
    // left to run.
    EXPECT_FLOAT_EQ(pipeline.Progress(), 2.0f / 3);
}

TEST_F(InitializationPipelineTest, WithoutStepsNothingChangesAndTheStatusTextStaysOff) {
    // A child without a step component keeps the template valid while giving the pipeline nothing
    // to run.
    InitializationPipeline& pipeline = Place(0, R"({"name": "Nothing"})");
    Engine::Text& status = Text(pipeline, "Status");
    EXPECT_FALSE(status.enabled()) << "switched off when the view is enabled";
    RunFor(0.5f);
    EXPECT_TRUE(progress_.empty());
    EXPECT_EQ(pipeline.Status(), "Initializing");
    // The view writes its text without waiting for a change, as none was raised here.
    EXPECT_EQ(Text(pipeline, "Progress").text(), "Loading 0%...");
}

TEST_F(InitializationPipelineTest, TheStatusTextIsSwitchedOffOnEveryChange) {
    InitializationPipeline& pipeline = Place(0, FakeStep("Only"));
    Engine::Text& status = Text(pipeline, "Status");
    // The view has already switched the text off once, so it is turned on by hand; finding it off
    // again then proves that a change did it.
    status.SetEnabled(true);
    RunFor(0.5f);
    EXPECT_FALSE(status.enabled());
}

TEST(ProgressFormat, RoundsToAWholePercentAwayFromZeroAtHalves) {
    using Kestrow::Bootstrap::UI::FormatProgress;
    EXPECT_EQ(FormatProgress("Loading {0:0}%...", 33.333f), "Loading 33%...");
    EXPECT_EQ(FormatProgress("Loading {0:0}%...", 66.667f), "Loading 67%...");
    // An exact half tells the rounding modes apart: away from zero gives 13, while rounding halves
    // to even would give 12.
    EXPECT_EQ(FormatProgress("Loading {0:0}%...", 12.5f), "Loading 13%...");
    // A placeholder that occurs twice is replaced in both places.
    EXPECT_EQ(FormatProgress("{0:0} of {0:0}", 50), "50 of 50");
    // Without a format after the index the fraction is kept.
    EXPECT_EQ(FormatProgress("{0}", 2.5f), "2.5");
}

class BootstrapSceneTest : public EngineTest {};

TEST_F(BootstrapSceneTest, TheLoaderStepReplacesTheBootstrapSceneAndKeepsThePersistentRootAndItsFlag) {
    Engine::ContentDatabase& content = Engine::ContentDatabase::Open(engine(), MakeTempDirectory("bootstrap-scene"));
    content.LoadText("Bootstrap.scene.json", R"({"objects": [
        {"name": "Root", "components": [
          {"type": "Kestrow.DIFramework.RootDependencyContainer", "fields": {"_persistAcrossScenes": true}},
          {"type": "Kestrow.Bootstrap.BootstrapLoadedFlagContainer"}]},
        {"name": "Keeper", "components": [{"type": "Kestrow.Bootstrap.PersistAcrossScenesComponent"}]},
        {"name": "Pipeline", "components": [{"type": "Kestrow.Bootstrap.InitializationPipeline"}], "children": [
          {"name": "Load the game", "components": [{"type": "Kestrow.Bootstrap.SceneLoaderInitializationStep"}]}]}]})");
    content.LoadText("Game.scene.json", R"({"objects": [{"name": "Game"}]})");
    // The order sets the scene indexes: 0 is loaded by the test, and 1 is the scene the loader
    // step is expected to move on to.
    content.SetScenes({"Bootstrap.scene.json", "Game.scene.json"});
    ASSERT_TRUE(engine().sceneManager().LoadNow(0));
    RunFor(0.2f);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneIndex(), 1);
    std::vector<std::string> names;
    for (Engine::Transform* transform : Engine::FindObjectsOfType<Engine::Transform>()) {
        names.push_back(transform->sceneObject().name());
    }
    // Sorting makes the comparison independent of the order in which the search returns objects.
    std::sort(names.begin(), names.end());
    // The pipeline and its step are gone with their scene, while the two objects with a
    // persistence setting or component remain beside the new scene's object.
    EXPECT_EQ(names, (std::vector<std::string>{"Game", "Keeper", "Root"}));
    EXPECT_TRUE(Kestrow::DIFramework::Di::CanBeResolvedGloballySafe<Kestrow::Bootstrap::BootstrapLoadedFlag>());
}

}  // namespace
