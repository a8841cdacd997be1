/*
 * Checks how the shared settings turn paddings into screen pixels. Each padding has a value and a
 * mode, and the canvas scale factor matters for canvas space alone. The conversion happens when a
 * padding is read, so that is also where an unknown mode is reported.
 */
#include "UIScalingToolkit/SafeAreaSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/SceneObject.h"
#include "SafeAreaTest.h"
#include "UIScalingToolkit/PaddingModeOutOfRangeError.h"

namespace {

using Kestrow::UIScalingToolkit::PaddingModeOutOfRangeError;
using Kestrow::UIScalingToolkit::SafeAreaSettings;
using PaddingMode = SafeAreaSettings::PaddingMode;

class SafeAreaSettingsTest : public SafeAreaTests::SafeAreaTest {};

TEST_F(SafeAreaSettingsTest, CanvasSpacePaddingsScaleByTheCanvasScaleFactor) {
    struct Case {
        const char* name;
        const char* root;  // the settings object's components before the settings
        PaddingMode mode;
        float expected;
    };
    // With a factor of 2, a top padding of 50 stays 50 in screen space and becomes 100 in canvas
    // space. With no canvas the factor counts as 1, leaving 50. The root strings end in a comma
    // because the settings entry is appended to them; the empty one still gives a valid list.
    const Case cases[] = {
        {"screen space", R"({"type": "Engine.Canvas"}, {"type": "Engine.CanvasScaler", "fields": {"scaleFactor": 2}}, )",
         PaddingMode::ScreenSpace, 50},
        {"canvas space", R"({"type": "Engine.Canvas"}, {"type": "Engine.CanvasScaler", "fields": {"scaleFactor": 2}}, )",
         PaddingMode::CanvasSpace, 100},
        {"canvas space without a canvas", "", PaddingMode::CanvasSpace, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject& object = Place(R"({"name": "Settings", "rect": {}, "components": [)" + std::string(c.root) +
                                            R"({"type": "Kestrow.UIScalingToolkit.SafeAreaSettings"}]})");
        SafeAreaSettings& settings = *object.GetComponent<SafeAreaSettings>();
        settings.SetTopPaddingMode(c.mode);
        settings.SetBottomPaddingMode(c.mode);
        settings.SetTopPadding(50);
        // Half the top padding, so one expected value serves both: 25 * 2 = 50 is half of 100.
        // Different values would also expose a mix-up of top and bottom.
        settings.SetBottomPadding(25);
        EXPECT_FLOAT_EQ(settings.TopPaddingInScreenSpace(), c.expected);
        EXPECT_FLOAT_EQ(settings.BottomPaddingInScreenSpace(), c.expected / 2);
    }
}

TEST_F(SafeAreaSettingsTest, AnUnknownPaddingModeIsAnArgumentOutOfRange) {
    SafeAreaSettings& settings = *Place(R"({"name": "Settings", "components": [
        {"type": "Kestrow.UIScalingToolkit.SafeAreaSettings", "fields": {"_topPadding": 10}}]})")
                                      .GetComponent<SafeAreaSettings>();
    // Setting the mode must not throw, as this call stands outside the try block; the value is
    // rejected when the padding is read.
    settings.SetTopPaddingMode(static_cast<PaddingMode>(7));
    try {
        settings.TopPaddingInScreenSpace();
        // Reached when nothing was thrown, so a silently accepted mode fails the test.
        FAIL() << "no exception";
    } catch (const PaddingModeOutOfRangeError& error) {
        EXPECT_EQ(error.ParamName(), "paddingMode");
        EXPECT_EQ(error.ActualValue(), 7);
        EXPECT_STREQ(error.what(),
                     "Specified argument was out of the range of valid values. (Parameter 'paddingMode') "
                     "Actual value was 7.");
    }
    // The bottom padding was left unset and has its own mode, so reading it works and gives 0.
    EXPECT_FLOAT_EQ(settings.BottomPaddingInScreenSpace(), 0) << "the other padding is unaffected";
}

}  // namespace
