/*
 * Runs a state machine that comes from content files instead of code: the scene is loaded and
 * instantiated, a frame starts the flow, and trigger assets push it from state to state. Each step
 * is judged by the current state, by which UI objects are active and finally by the log. The
 * expected names come from the fixture files, so an edit there can break the checks here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "FSA/Components/Easy/EasyFsa.h"
#include "FSA/Components/Easy/EasyTrigger.h"
#include "Support/EngineTest.h"

namespace {

using Kestrow::FSA::Components::Easy::EasyFsa;
using Kestrow::FSA::Components::Easy::EasyTrigger;

// The game flow as content authors it: trigger assets, states with their
// transitions, a terminal stopper, a logger and two state-only objects.
class EasyFsaSceneFileTest : public EngineTest {
protected:
    EasyFsaSceneFileTest()
        : content_(Engine::ContentDatabase::Open(
              engine(), std::filesystem::path(ELASTICA_SOURCE_DIR) / "tests" / "FSA" / "fixtures" / "GameFlow")) {}

    EasyTrigger& Trigger(const std::string& name) {
        // The name is that of the file, not the one shown in the log: "Win" loads
        // assets/Win.asset.json, which the log calls "Level won".
        return content_.LoadAsset<EasyTrigger>("assets/" + name + ".asset.json");
    }

    static bool IsActive(const Engine::SceneObject& root, std::string_view path) {
        // Reads the object's own flag, whatever its parents' state. The path has to exist, as the
        // result of Find is used at once.
        return root.transform().Find(path)->sceneObject().activeSelf();
    }

    std::vector<std::string> InfoLines() {
        std::vector<std::string> lines;
        for (const Engine::LogEntry& entry : log().entries()) {
            if (entry.level == Engine::LogLevel::Info) lines.push_back(entry.message);
        }
        return lines;
    }

    Engine::ContentDatabase& content_;
};

TEST_F(EasyFsaSceneFileTest, TheAuthoredFlowRunsOnStartMovesOnTriggersAndStopsWhenWon) {
    const std::vector<Engine::SceneObject*> roots = Engine::InstantiateAll(content_.LoadScene("scenes/Flow.scene.json"));
    ASSERT_EQ(roots.size(), 2u);
    EasyFsa* fsa = roots[0]->GetComponent<EasyFsa>();
    ASSERT_NE(fsa, nullptr);
    // Relies on the order of the roots in the scene: the FSA first, the UI second.
    const Engine::SceneObject& ui = *roots[1];
    EXPECT_FALSE(IsActive(ui, "HUD")) << "authored activation holds until the first transition";

    Tick();
    ASSERT_TRUE(fsa->IsRunning());
    EXPECT_EQ(fsa->CurrentState()->ToString(), "Menu (Kestrow.FSA.Components.Easy.EasyState)");
    EXPECT_TRUE(IsActive(ui, "HUD"));
    EXPECT_FALSE(IsActive(ui, "WinScreen"));

    // Menu has no transition for this trigger, so the state stays as it is and no error is logged.
    fsa->Trigger(&Trigger("Lose"));
    EXPECT_EQ(fsa->CurrentState()->ToString(), "Menu (Kestrow.FSA.Components.Easy.EasyState)");
    fsa->Trigger(&Trigger("Start"));
    EXPECT_EQ(fsa->CurrentState()->ToString(), "Playing (Kestrow.FSA.Components.Easy.EasyState)");

    // No Tick follows, so the change of state, the stop and the switch of the UI objects all
    // happen within this call.
    fsa->Trigger(&Trigger("Win"));
    EXPECT_EQ(fsa->CurrentState()->ToString(), "Won (Kestrow.FSA.Components.Easy.EasyState)");
    EXPECT_FALSE(fsa->IsRunning()) << "stopped at the terminal state";
    EXPECT_TRUE(IsActive(ui, "WinScreen"));
    EXPECT_FALSE(IsActive(ui, "HUD"));

    fsa->Trigger(&Trigger("Start"));
    EXPECT_TRUE(fsa->IsInTerminalState());
    const std::vector<std::string> lines = InfoLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "FSA FSA (Kestrow.FSA.Components.Easy.EasyFsa) has been ran from state Menu "
                             "(Kestrow.FSA.Components.Easy.EasyState).");
    // The Start sent after the stop has left no info line, so the winning trigger is still the
    // last one logged.
    EXPECT_EQ(lines.back(), "FSA FSA (Kestrow.FSA.Components.Easy.EasyFsa) has received trigger Level won.");
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
    EXPECT_TRUE(content_.Problems().empty());
}

}  // namespace
