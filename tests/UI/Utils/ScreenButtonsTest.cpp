/*
 * Tests the open and close buttons on objects built in code, where the order of adding components,
 * setting fields and activating objects is under control. One test toggles the components and
 * checks that clicks reach the screen only while they are enabled. The other builds incomplete
 * setups and checks that each logs one error and leaves the screen as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/LogEntry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Support/EngineTest.h"
#include "UI/Screens/GameScreen.h"
#include "UI/Support/UIObjects.h"
#include "UI/Utils/CloseScreenButton.h"
#include "UI/Utils/OpenScreenButton.h"

namespace {

using Kestrow::UI::Screens::GameScreen;
using Plugins::Kestrow::UI::Utils::CloseScreenButton;
using Plugins::Kestrow::UI::Utils::OpenScreenButton;

class ScreenButtonsTest : public EngineTest {
protected:
    // These initialisers run in declaration order after the EngineTest base is constructed. The
    // screen's parent must exist first, and the screen object is inactive when its component is
    // added, so the screen starts closed.
    Engine::SceneObject& canvas_ = UITests::CreateUIObject("Canvas");
    Engine::SceneObject& screenObject_ = UITests::CreateUIObject("Screen", &canvas_, false);
    GameScreen& screen_ = screenObject_.AddComponent<GameScreen>();

    Engine::Button& AddButton(Engine::SceneObject& object) {
        object.AddComponent<Engine::Image>();
        return object.AddComponent<Engine::Button>();
    }
};

TEST_F(ScreenButtonsTest, ButtonsListenOnlyWhileEnabled) {
    // Created inactive so that the target screen is set before the button component first becomes
    // active.
    Engine::SceneObject& openObject = UITests::CreateUIObject("Open", &canvas_, false);
    Engine::Button& open = AddButton(openObject);
    UITests::SetField(openObject.AddComponent<OpenScreenButton>(), "_gameScreen", Engine::Ref<GameScreen>(&screen_));
    openObject.SetActive(true);

    // The click while disabled must do nothing, and the same click after enabling must work, which
    // shows that listening is taken up again.
    openObject.GetComponent<OpenScreenButton>()->SetEnabled(false);
    open.onClick().Invoke();
    EXPECT_FALSE(screen_.IsOpened());
    openObject.GetComponent<OpenScreenButton>()->SetEnabled(true);
    open.onClick().Invoke();
    EXPECT_TRUE(screen_.IsOpened());

    // Placed under the screen object, which is active by now. The close button gets no screen
    // reference, since it looks for one on its own object and above.
    Engine::SceneObject& closeObject = UITests::CreateUIObject("Close", &screenObject_);
    Engine::Button& close = AddButton(closeObject);
    auto& closeButton = closeObject.AddComponent<CloseScreenButton>();
    closeButton.SetEnabled(false);
    close.onClick().Invoke();
    EXPECT_TRUE(screen_.IsOpened());
    closeButton.SetEnabled(true);
    close.onClick().Invoke();
    EXPECT_FALSE(screen_.IsOpened());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(ScreenButtonsTest, MisconfiguredButtonsReportWithTheirComponentAndDoNothing) {
    struct Case {
        std::string name;
        bool withButton;
        bool underScreen;
        bool openButton;
        std::string error;
    };
    // Each row leaves out one requirement. The close button without a Button sits under the
    // screen, so that the missing Button is the sole problem; the other rows sit under the canvas,
    // where no screen is found above them.
    const std::vector<Case> cases{
        {"OpenWithoutButton", false, false, true,
         "OpenScreenButton needs a Button on its object; clicks will open nothing."},
        {"CloseWithoutButton", false, true, false,
         "CloseScreenButton needs a Button on its object; clicks will close nothing."},
        {"CloseWithoutScreen", true, false, false, "CloseScreenButton has no GameScreen on its object or above it."},
        {"OpenWithoutScreen", true, false, true, "OpenScreenButton has no screen to open."},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The second row opens the screen and nothing closes it, so it is still open for the last
        // two rows. That is why the state is read anew for each row instead of being assumed.
        if (entry.underScreen) screen_.Open();
        const bool openedBefore = screen_.IsOpened();
        // Cleared after opening the screen, so that the count below covers just this row's object
        // and its click.
        log().Clear();
        Engine::SceneObject& object = UITests::CreateUIObject(entry.name, entry.underScreen ? &screenObject_ : &canvas_);
        Engine::Button* button = entry.withButton ? &AddButton(object) : nullptr;
        if (entry.openButton) {
            object.AddComponent<OpenScreenButton>();
        } else {
            object.AddComponent<CloseScreenButton>();
        }
        // Clicking before the log is read means the single entry must cover setup and click
        // together; a second report on click would fail the row.
        if (button != nullptr) button->onClick().Invoke();

        const std::vector<Engine::LogEntry> entries = log().entries();
        // An assertion, because the lines below index the first entry. A failure ends the whole
        // test, not just this row.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].level, Engine::LogLevel::Error);
        EXPECT_EQ(entries[0].message, entry.error);
        // The object carries the row's name, so finding it in the context shows which object the
        // error points to.
        EXPECT_NE(entries[0].context.find(entry.name), std::string::npos) << entries[0].context;
        EXPECT_EQ(screen_.IsOpened(), openedBefore) << "a click changes nothing";
    }
}

}  // namespace
