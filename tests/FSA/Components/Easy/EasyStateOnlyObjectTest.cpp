/*
 * Checks a component that switches a target object on or off by the automaton's current state. The
 * target and the component sit on sibling objects below the automaton, so deactivating the target
 * leaves the component's own object active. Each case rewrites the authored fields, builds a new
 * live copy and compares the target's active flag at four points of the flow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Transform.h"
#include "FSA/Components/Easy/EasyStateOnlyObject.h"
#include "FSA/Components/Easy/GameFlowScene.h"

namespace {

using FsaTests::SetField;

using Kestrow::FSA::Components::Easy::EasyStateOnlyObject;
using Mode = EasyStateOnlyObject::Mode;

class EasyStateOnlyObjectTest : public FsaTests::GameFlowScene {
protected:
    EasyStateOnlyObjectTest() { SetField(*switch_, "_targetObject", Engine::Ref<Engine::SceneObject>(&panel_)); }

    void Configure(Mode mode, std::vector<EasyStateBase*> states, bool authoredActive) {
        SetField(*switch_, "_mode", mode);
        // The field holds references, so the raw pointers are converted into a vector of exactly
        // the type that SetField has to be given.
        SetField(*switch_, "_states", std::vector<Engine::Ref<EasyStateBase>>(states.begin(), states.end()));
        panel_.SetActive(authoredActive);
    }

    // Live() looks up components, so the panel is reached through its transform. activeSelf()
    // reads the panel's own flag, whatever its parents are set to.
    bool LivePanelActive() { return Live(panel_.transform()).sceneObject().activeSelf(); }

    Engine::SceneObject& panel_ = authoredRoot().CreateChild("Panel");
    EasyStateOnlyObject* switch_ = &authoredRoot().CreateChild("Switch").AddComponent<EasyStateOnlyObject>();
};

TEST_F(EasyStateOnlyObjectTest, SwitchesTheTargetByState) {
    struct Case {
        std::string name;
        Mode mode;
        std::vector<EasyStateBase*> states;
        bool authored;
        // Activation after the build, after Run (Menu), in Playing, in Won.
        std::vector<bool> expected;
    };
    // In each case the authored value is the opposite of what Menu demands, so the first step
    // proves that running applied the rule. For "active in Playing" the panel starts true as
    // authored, then turns false in Menu, true in Playing and false in Won.
    const std::vector<Case> cases = {
        {"active in Playing", Mode::Active, {&playing_}, true, {true, false, true, false}},
        {"inactive in Playing", Mode::Inactive, {&playing_}, false, {false, true, false, true}},
        {"inactive in no state", Mode::Inactive, {}, false, {false, true, true, true}},
        {"active in no state", Mode::Active, {}, true, {true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Configure(c.mode, c.states, c.authored);
        EasyFsa& fsa = Build();
        // Read before the first frame, so this is still the authored value.
        std::vector<bool> seen{LivePanelActive()};
        Tick();
        seen.push_back(LivePanelActive());
        fsa.Trigger(&start_);
        seen.push_back(LivePanelActive());
        fsa.Trigger(&win_);
        seen.push_back(LivePanelActive());
        EXPECT_EQ(seen, c.expected);
        // The old live scene goes away before the next case reconfigures and rebuilds the same
        // template.
        Engine::Destroy(*live_);
        Tick();
    }
}

TEST_F(EasyStateOnlyObjectTest, AMissingTargetIsReported) {
    // An empty reference replaces the target set by the fixture's constructor.
    SetField(*switch_, "_targetObject", Engine::Ref<Engine::SceneObject>());
    Build();
    Tick();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Target object is not set, cannot switch it."));
    EXPECT_EQ(log().entries().back().context, "Switch (Kestrow.FSA.Components.Easy.EasyStateOnlyObject)");
}

}  // namespace
