/*
 * Checks the lines a FsaLogger writes about an automaton and how its subscriptions are counted.
 * The logger hands finished lines to a function, which here collects them in a vector. Each Start
 * adds a subscription and each Stop takes one away, so two calls to Start double the output until
 * a Stop is made. Destroying the logger removes whatever subscriptions are left.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FSA/Fsa.h"
#include "FSA/Logging/FsaLogger.h"
#include "FSA/NamedState.h"

namespace {

using FsaTests::NamedState;
using Kestrow::FSA::Fsa;
using Kestrow::FSA::Logging::FsaLogger;
using Lines = std::vector<std::string>;

// Overriding ToString() puts the fixed word "Door" into the logged lines, so that they can be
// compared in full.
class NamedFsa : public Fsa<std::string> {
public:
    using Fsa::Fsa;
    std::string ToString() const override { return "Door"; }
};

class FsaLoggerTest : public ::testing::Test {
protected:
    FsaLoggerTest() { closed.On("open", &open); }

    Lines lines;
    NamedState closed{"Closed"};
    NamedState open{"Open"};
    NamedFsa fsa{&closed};
    // Declared last, because it refers to fsa and its function writes to lines; it is also
    // destroyed first, while both still exist.
    FsaLogger<std::string> logger{fsa, [this](const std::string& line) { lines.push_back(line); }};
};

TEST_F(FsaLoggerTest, OneLinePerEventBetweenStartAndStop) {
    fsa.Run();
    EXPECT_TRUE(lines.empty()) << "nothing is logged before Start";
    fsa.Stop();
    logger.Start();
    fsa.Run();
    fsa.Trigger("open");
    fsa.Trigger("knock");
    fsa.Stop();
    // "knock" means nothing to Open, so it gives a trigger line without a change. In the second
    // line the old state is missing, which leaves two spaces after "from".
    EXPECT_EQ(lines, (Lines{
                         "FSA Door has been ran from state Closed.",
                         "State of the FSA Door has been changed from  to Closed.",
                         "State of the FSA Door has been changed from Closed to Open.",
                         "FSA Door has received trigger open.",
                         "FSA Door has received trigger knock.",
                         "FSA Door has been stopped.",
                     }));
    lines.clear();
    logger.Stop();
    // The automaton starts over from Closed and moves to Open, just as before, but nobody is
    // subscribed any more.
    fsa.Run();
    fsa.Trigger("open");
    EXPECT_TRUE(lines.empty());
}

TEST_F(FsaLoggerTest, EachStartAddsOneSubscriptionAndEachStopRemovesOne) {
    logger.Start();
    logger.Start();
    // Ran and changed are two events, and each is written once per subscription: four lines.
    fsa.Run();
    EXPECT_EQ(lines.size(), 4u) << "two lines per event";
    lines.clear();
    logger.Stop();
    fsa.Stop();
    // One subscription has survived the single Stop, so the event is written once.
    EXPECT_EQ(lines, (Lines{"FSA Door has been stopped."}));
}

TEST(FsaLoggerLifetimeTest, ALoggerDestroyedWhileStartedLeavesNoCallbackBehind) {
    NamedState closed("Closed");
    NamedFsa fsa(&closed);
    // Lives outside the inner block so that it can still be read once the logger is gone.
    int linesOfTheGoneLogger = 0;
    {
        FsaLogger<std::string> logger(fsa, [&](const std::string&) { ++linesOfTheGoneLogger; });
        logger.Start();
        // The second Start has no matching Stop, so the destructor has two subscriptions to
        // remove, not one.
        logger.Start();
    }
    Lines lines;
    FsaLogger<std::string> survivor(fsa, [&](const std::string& line) { lines.push_back(line); });
    survivor.Start();
    fsa.Run();
    fsa.Stop();
    EXPECT_EQ(linesOfTheGoneLogger, 0);
    EXPECT_EQ(lines.size(), 3u) << "ran, changed, stopped: only the living logger writes";
}

TEST(FsaLoggerFailureTest, AMissingLogActionNamesTheParameter) {
    NamedState state("State");
    Fsa<std::string> fsa(&state);
    try {
        FsaLogger<std::string> logger(fsa, nullptr);
        FAIL() << "expected an argument error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Value cannot be null. (Parameter 'logAction')");
    }
}

}  // namespace
