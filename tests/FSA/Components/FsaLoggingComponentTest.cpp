/*
 * Sets up a two-state automaton and a logger as authored objects, turns them live, and checks what
 * the logger writes to the captured log. The tests set the authored fields first, then call Build,
 * and from there work on the live counterparts. While the component is enabled it is subscribed to
 * its automaton; Start and Stop through IFsaLogger add or take away one more subscription on top
 * of that. The number of logged lines is therefore the number of events times the number of
 * subscriptions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FSA/Components/Easy/EasyFsaLogger.h"
#include "FSA/Components/Easy/EasyScene.h"

namespace {

using FsaTests::SetField;

using Kestrow::FSA::Components::Easy::EasyFsaLogger;
using Kestrow::FSA::Components::Easy::EasyTrigger;
using Kestrow::FSA::Logging::IFsaLogger;

// Keeps the Info messages in the order they were logged, so entries of other levels do not change
// the line counts.
std::vector<std::string> InfoLines(const Engine::CapturingLogSink& sink) {
    std::vector<std::string> lines;
    for (const Engine::LogEntry& entry : sink.entries()) {
        if (entry.level == Engine::LogLevel::Info) lines.push_back(entry.message);
    }
    return lines;
}

// The logging component, through its concrete form EasyFsaLogger.
class FsaLoggingComponentTest : public FsaTests::EasySceneTest {
protected:
    FsaLoggingComponentTest() {
        // With this off, the first run happens where a test calls Run, and the expected lines
        // start from a known point.
        SetField(authoredFsa(), "_runOnStart", false);
        EasyState& menu = AddState("Menu");
        EasyState& playing = AddState("Playing");
        // start_ is already set although it is declared further down: member initializers run
        // before the constructor body.
        AddTransition(menu, &start_, &playing);
        SetInitial(menu);
        logger_ = &authoredRoot().CreateChild("Logger").AddComponent<EasyFsaLogger>();
    }

    EasyTrigger& start_ = MakeTrigger("Start");
    EasyFsaLogger* logger_ = nullptr;
};

TEST_F(FsaLoggingComponentTest, LogsOneLinePerEventWhileEnabled) {
    SetField(*logger_, "_fsa", Engine::Ref<EasyFsa>(&authoredFsa()));
    EasyFsa& fsa = Build();
    EasyFsaLogger& logger = Live(*logger_);
    fsa.Run();
    fsa.Trigger(&start_);
    const std::string fsaText = "FSA (Kestrow.FSA.Components.Easy.EasyFsa)";
    const std::string menu = "Menu (Kestrow.FSA.Components.Easy.EasyState)";
    const std::string playing = "Playing (Kestrow.FSA.Components.Easy.EasyState)";
    // The trigger line comes after the change that the trigger caused. The gap in "from  to" is
    // the old state of the first change, which does not exist.
    EXPECT_EQ(InfoLines(log()), (std::vector<std::string>{
                                    "FSA " + fsaText + " has been ran from state " + menu + ".",
                                    "State of the FSA " + fsaText + " has been changed from  to " + menu + ".",
                                    "State of the FSA " + fsaText + " has been changed from " + menu + " to " +
                                        playing + ".",
                                    "FSA " + fsaText + " has received trigger Start.",
                                }));
    EXPECT_EQ(log().entries().front().context, "Logger (Kestrow.FSA.Components.Easy.EasyFsaLogger)");

    log().Clear();
    logger.SetEnabled(false);
    fsa.Stop();
    EXPECT_TRUE(InfoLines(log()).empty());
    logger.SetEnabled(true);
    fsa.Run();
    // Ran and the change into Menu give two lines; the Stop made while the logger was disabled
    // left none.
    EXPECT_EQ(InfoLines(log()).size(), 2u);
}

TEST_F(FsaLoggingComponentTest, WithoutAnAutomatonItReportsOnceAndThenDoesNothing) {
    EasyFsa& fsa = Build();
    EasyFsaLogger& logger = Live(*logger_);
    logger.SetEnabled(false);
    logger.SetEnabled(true);
    // Neither switching the component off and on nor these calls by hand may add a second error.
    IFsaLogger& asLogger = logger;
    asLogger.Start();
    asLogger.Stop();
    fsa.Run();
    ASSERT_EQ(log().entries().size(), 1u);
    EXPECT_EQ(log().entries()[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(log().entries()[0].message, "FSA was not set in the inspector.");
    EXPECT_EQ(log().entries()[0].context, "Logger (Kestrow.FSA.Components.Easy.EasyFsaLogger)");
}

TEST_F(FsaLoggingComponentTest, TheLoggersStartIsTheInterfacesNotTheEngineHook) {
    SetField(*logger_, "_fsa", Engine::Ref<EasyFsa>(&authoredFsa()));
    EasyFsa& fsa = Build();
    IFsaLogger& logger = Live(*logger_);
    logger.Start();
    fsa.Run();
    // Two events, ran and changed, times two subscriptions: one from being enabled and one from
    // the call to Start.
    EXPECT_EQ(InfoLines(log()).size(), 4u) << "started once more by hand: every line twice";
    Tick();
    log().Clear();
    // Takes away one of the two subscriptions, so the Stop event below gives one line. Had the
    // Tick subscribed again, there would be two.
    logger.Stop();
    fsa.Stop();
    EXPECT_EQ(InfoLines(log()).size(), 1u) << "the engine's start hook subscribed nothing";
}

}  // namespace
