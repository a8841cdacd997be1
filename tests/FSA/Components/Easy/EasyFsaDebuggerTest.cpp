/*
 * Fires a trigger by hand through the debugger component and checks both the log and the resulting
 * state. The fixture authors a flow in which Start leads from Menu to Playing. Tests set fields by
 * name on the authored objects, Build then makes the live scene, and Live leads from an authored
 * object to its live counterpart, so fields have to be set before Build.
 */
#include <gtest/gtest.h>

#include <string>

#include "FSA/Components/Easy/EasyFsaDebugger.h"
#include "FSA/Components/Easy/EasyScene.h"

namespace {

using FsaTests::SetField;

using Kestrow::FSA::Components::Easy::EasyFsaDebugger;

class EasyFsaDebuggerTest : public FsaTests::EasySceneTest {
protected:
    EasyFsaDebuggerTest() {
        AddTransition(menu_, &start_, &playing_);
        SetInitial(menu_);
        debugger_ = &authoredRoot().CreateChild("Debugger").AddComponent<EasyFsaDebugger>();
    }

    // These initialisers run before the constructor body, which already links the states and the
    // trigger.
    EasyTrigger& start_ = MakeTrigger("Start");
    EasyState& menu_ = AddState("Menu");
    EasyState& playing_ = AddState("Playing");
    EasyFsaDebugger* debugger_ = nullptr;
};

TEST_F(EasyFsaDebuggerTest, MisuseIsReportedInOrderAndFiresNothing) {
    struct Case {
        bool attach;
        bool trigger;
        bool runOnStart;
        Engine::LogLevel level;
        std::string message;
    };
    // Each row passes one check more than the row before. The first lacks the trigger as well, yet
    // only the missing FSA is reported.
    const Case cases[] = {
        {false, false, true, Engine::LogLevel::Error, "FSA is not attached."},
        {true, false, true, Engine::LogLevel::Error, "Trigger is not set."},
        {true, true, false, Engine::LogLevel::Warning, "FSA is not running."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SetField(*debugger_, "_fsa", Engine::Ref<EasyFsa>(c.attach ? &authoredFsa() : nullptr));
        SetField(*debugger_, "_triggerToFire", Engine::Ref<EasyTrigger>(c.trigger ? &start_ : nullptr));
        SetField(authoredFsa(), "_runOnStart", c.runOnStart);
        EasyFsa& fsa = Build();
        Tick();
        // Starting the scene may log too, and the checks below expect exactly one entry.
        log().Clear();
        Live(*debugger_).FireTrigger();
        ASSERT_EQ(log().entries().size(), 1u);
        EXPECT_EQ(log().entries()[0].level, c.level);
        EXPECT_EQ(log().entries()[0].message, c.message);
        EXPECT_EQ(log().entries()[0].context, "Debugger (Kestrow.FSA.Components.Easy.EasyFsaDebugger)");
        EXPECT_NE(fsa.CurrentState(), &Live(playing_));
        // The next row builds the scene again, so this one is removed first.
        Engine::Destroy(*live_);
        Tick();
    }
}

TEST_F(EasyFsaDebuggerTest, FiresTheTriggerNamingTheAssetNotItsOverrideText) {
    SetField(start_, "_overrideName", true);
    SetField(*debugger_, "_fsa", Engine::Ref<EasyFsa>(&authoredFsa()));
    SetField(*debugger_, "_triggerToFire", Engine::Ref<EasyTrigger>(&start_));
    EasyFsa& fsa = Build();
    Tick();
    Live(*debugger_).FireTrigger();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Info, "Firing trigger Start..."));
    EXPECT_EQ(fsa.CurrentState(), &Live(playing_));
}

}  // namespace
