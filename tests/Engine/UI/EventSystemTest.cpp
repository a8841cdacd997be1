/*
 * Checks which object receives pointer events, and in what order. Down, MoveTo and Up supply
 * samples that the event system handles on Tick(), while Tap is a complete press and release that
 * needs no Tick() after it. Probes on the objects write each event with the object's name to a
 * shared journal. Tests compare the journal as a whole, so missing, extra and reordered events all
 * fail. Positions are screen pixels from the lower left.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "UITest.h"

namespace {

using Strings = std::vector<std::string>;

class EventSystemTest : public UITests::UITest {};

TEST_F(EventSystemTest, LaterSiblingsReceiveThePointerFirst) {
    AddImage("Back", 0, 0, 400, 400);
    AddProbe<UITests::Probe>(canvasObject().transform().GetChild(0).sceneObject());
    UITests::Probe& front = AddProbe<UITests::Probe>(AddImage("Front", 100, 100, 400, 400).sceneObject());

    // The point lies in both images, Back reaching from 0 to 400 and Front from 100 to 500, so
    // sibling order decides.
    Tap(200, 200);
    EXPECT_EQ(journal, (Strings{"down Front", "up Front", "click Front"}));

    journal.clear();
    Tap(50, 50);  // only the back image is there
    EXPECT_EQ(journal, (Strings{"down Back", "up Back", "click Back"}));

    journal.clear();
    // Hit order is the reverse of drawing order: as first sibling, Front lies beneath Back and the
    // same point now reaches Back.
    front.transform().SetAsFirstSibling();
    Tap(200, 200);
    EXPECT_EQ(journal, (Strings{"down Back", "up Back", "click Back"}));
}

TEST_F(EventSystemTest, AnImageThatIsNoRaycastTargetLetsThePointerThrough) {
    AddProbe<UITests::Probe>(AddImage("Surface", 0, 0, 1080, 1920).sceneObject());
    Engine::Image& label = AddImage("Label", 100, 100, 300, 300);
    AddProbe<UITests::Probe>(label.sceneObject());

    // Label is the later sibling and covers (200, 200), so this flag alone decides who gets the
    // tap.
    label.SetRaycastTarget(false);
    Tap(200, 200);
    EXPECT_EQ(journal, (Strings{"down Surface", "up Surface", "click Surface"}));

    journal.clear();
    label.SetRaycastTarget(true);
    Tap(200, 200);
    EXPECT_EQ(journal, (Strings{"down Label", "up Label", "click Label"}));
}

TEST_F(EventSystemTest, AFullyTransparentImageCatchesThePointer) {
    Engine::Image& surface = AddImage("Surface", 0, 0, 1080, 1920);
    // Hit testing ignores the colour's alpha, although a clear image is left out of drawing. An
    // invisible image can thus serve as a touch area.
    surface.SetColor(Engine::Color::clear);
    AddProbe<UITests::Probe>(surface.sceneObject());

    Tap(540, 960);
    EXPECT_EQ(journal, (Strings{"down Surface", "up Surface", "click Surface"}));
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerAboveTheObjectHit) {
    Engine::SceneObject& panel = AddRect("Panel", 0, 0, 1080, 1920);
    AddProbe<UITests::Probe>(panel);
    AddImage("Icon", 100, 100, 100, 100, &panel);  // no handler of its own

    // Icon is what the pointer hits, but it handles nothing, so press and release both climb to
    // Panel and still make a click there.
    Tap(150, 150);
    EXPECT_EQ(journal, (Strings{"down Panel", "up Panel", "click Panel"}));

    journal.clear();
    Tap(500, 500);  // the panel has no graphic: nothing is hit there
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, DragsFollowThePressAndUpGoesToThePressedObject) {
    UITests::Probe& left = AddProbe<UITests::Probe>(AddImage("Left", 0, 0, 500, 1920).sceneObject());
    AddProbe<UITests::Probe>(AddImage("Right", 500, 0, 580, 1920).sceneObject());

    Down(100, 100);
    Tick();
    MoveTo(104, 100);  // within the drag threshold
    Tick();
    EXPECT_EQ(journal, (Strings{"down Left"}));

    // Two moves before a single Tick() give two drag events; they are not merged into one.
    MoveTo(300, 100);
    MoveTo(700, 100);  // over the other image, still the same drag
    Tick();
    EXPECT_EQ(journal, (Strings{"down Left", "drag Left", "drag Left"}));
    // The delta runs from the previous sample, 300 to 700, and not from the press at 100.
    EXPECT_EQ(left.lastDelta, Engine::Vector2(400, 0));

    Up(700, 100);
    Tick();
    // Released over another object: no click.
    EXPECT_EQ(journal, (Strings{"down Left", "drag Left", "drag Left", "up Left"}));
}

TEST_F(EventSystemTest, ADownHandlerCanAskForDragsWithoutThreshold) {
    UITests::Probe& probe = AddProbe<UITests::Probe>(AddImage("Surface", 0, 0, 1080, 1920).sceneObject());
    // With this flag a move of 0.05 pixels already counts as a drag, whereas a move of 4 pixels
    // without it does not.
    probe.dragAtOnce = true;

    Down(100, 100);
    MoveTo(100.05f, 100);
    MoveTo(100.05f, 100);  // no movement, no drag
    Up(100.05f, 100);
    Tick();
    // A drag does not rule out a click: Surface took the press, the drag and the release, so the
    // click still follows.
    EXPECT_EQ(journal, (Strings{"down Surface", "drag Surface", "up Surface", "click Surface"}));
}

TEST_F(EventSystemTest, ADragTakenByAnotherObjectEndsThePressWithoutClick) {
    Engine::SceneObject& list = AddRect("List", 0, 0, 1080, 1920);
    AddProbe<UITests::Probe>(list);
    // Item handles the press but not drags, so a drag starting on it is offered to List above it.
    AddProbe<UITests::PressProbe>(AddImage("Item", 0, 0, 500, 500, &list).sceneObject());

    Down(100, 100);
    MoveTo(200, 100);
    Up(200, 100);
    Tick();
    // The move of 100 pixels passes the threshold and List takes the drag. Item gets its up before
    // the drag is delivered, and no click follows although the release at (200, 100) is still over
    // Item.
    EXPECT_EQ(journal, (Strings{"down Item", "up Item", "drag List"}));
}

TEST_F(EventSystemTest, AnOpacityGroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
    AddProbe<UITests::Probe>(AddImage("Surface", 0, 0, 1080, 1920).sceneObject());
    Engine::SceneObject& overlay = AddRect("Overlay", 0, 0, 1080, 1920);
    auto& group = overlay.AddComponent<Engine::CanvasGroup>();
    AddProbe<UITests::Probe>(AddImage("Cover", 0, 0, 1080, 1920, &overlay).sceneObject());

    // The group sits on Overlay while the graphic hit is its child Cover, so the flag has to work
    // on the subtree.
    group.SetBlocksRaycasts(false);
    Tap(10, 10);
    EXPECT_EQ(journal, (Strings{"down Surface", "up Surface", "click Surface"}));

    journal.clear();
    group.SetBlocksRaycasts(true);
    group.SetAlpha(0);  // invisible, still in the way
    Tap(10, 10);
    EXPECT_EQ(journal, (Strings{"down Cover", "up Cover", "click Cover"}));
}

TEST_F(EventSystemTest, InactiveObjectsAndDisabledGraphicsAreNotHit) {
    AddProbe<UITests::Probe>(AddImage("Surface", 0, 0, 1080, 1920).sceneObject());
    Engine::Image& cover = AddImage("Cover", 0, 0, 1080, 1920);
    AddProbe<UITests::Probe>(cover.sceneObject());

    cover.SetEnabled(false);
    Tap(10, 10);
    // Enabled again so that the second tap depends on the inactive object alone. The journal is
    // not cleared in between and must show two full taps on Surface.
    cover.SetEnabled(true);
    cover.sceneObject().SetActive(false);
    Tap(10, 10);
    EXPECT_EQ(journal, (Strings{"down Surface", "up Surface", "click Surface", "down Surface", "up Surface",
                                "click Surface"}));
}

TEST_F(EventSystemTest, ACanvasWithAHigherSortingOrderIsHitFirst) {
    AddProbe<UITests::Probe>(AddImage("Low", 0, 0, 1080, 1920).sceneObject());
    Engine::SceneObject& popupCanvas =
        engine().CreateSceneObject("Popup", nullptr, Engine::TypeOf<Engine::RectTransform>());
    popupCanvas.AddComponent<Engine::Canvas>().SetSortingOrder(5);
    AddProbe<UITests::Probe>(AddImage("High", 0, 0, 1080, 1920, &popupCanvas).sceneObject());
    // The first canvas comes later in creation but lower in order.
    canvas().SetSortingOrder(1);

    // Both images cover this point; the canvas with order 5 goes ahead of the one with order 1.
    Tap(10, 10);
    EXPECT_EQ(journal, (Strings{"down High", "up High", "click High"}));
}

TEST_F(EventSystemTest, SeparatePointersPressSeparateObjects) {
    AddProbe<UITests::Probe>(AddImage("Left", 0, 0, 500, 1920).sceneObject());
    AddProbe<UITests::Probe>(AddImage("Right", 500, 0, 580, 1920).sceneObject());

    // The last argument tells the pointers apart. Their presses overlap, so each pointer must
    // remember its own pressed object; with a shared one, the second press would overwrite the
    // first and Left would lose its up and click.
    Down(100, 100, 1);
    Down(900, 100, 2);
    Up(100, 100, 1);
    Up(900, 100, 2);
    Tick();
    EXPECT_EQ(journal, (Strings{"down Left", "down Right", "up Left", "click Left", "up Right", "click Right"}));
}

TEST_F(EventSystemTest, WithoutAnEventSystemSamplesAreDropped) {
    AddProbe<UITests::Probe>(AddImage("Surface", 0, 0, 1080, 1920).sceneObject());
    Engine::EventSystem::current()->SetEnabled(false);
    Tap(10, 10);
    EXPECT_TRUE(journal.empty());
    // The samples must be gone, not merely undelivered, or a later event system would receive
    // stale presses.
    EXPECT_TRUE(engine().GetSubsystem<Engine::PointerQueue>().empty());
}

TEST_F(EventSystemTest, AButtonClicksOnlyWhileItAndItsGroupsAreInteractable) {
    Engine::SceneObject& panel = AddRect("Panel", 0, 0, 1080, 1920);
    auto& group = panel.AddComponent<Engine::CanvasGroup>();
    Engine::Image& face = AddImage("Button", 100, 100, 200, 100, &panel);
    auto& button = face.sceneObject().AddComponent<Engine::Button>();
    int clicks = 0;
    // The listener holds a reference to a local counter, so it must not be called after the test
    // body ends.
    button.onClick().AddListener(this, [&clicks] { ++clicks; });

    Tap(150, 150);
    EXPECT_EQ(clicks, 1);

    // Each switch is tried on its own: first the button off with its group on, then the reverse.
    // The count is checked once after both, since a click from either would raise it above 1.
    button.SetInteractable(false);
    Tap(150, 150);
    button.SetInteractable(true);
    group.SetInteractable(false);
    Tap(150, 150);
    EXPECT_EQ(clicks, 1);

    group.SetInteractable(true);
    Down(150, 150);
    // Everything is interactable again and the press was on the button, so the missing click is
    // due to the release outside its area of 100 to 300 by 100 to 200.
    Up(600, 600);  // released elsewhere
    Tick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AButtonTintsItsGraphicWhilePressedAndWhenDisabled) {
    Engine::Image& face = AddImage("Button", 100, 100, 200, 100);
    face.SetColor(Engine::Color(1, 0, 0, 1));
    auto& button = face.sceneObject().AddComponent<Engine::Button>();

    // No Up yet: the tint must last as long as the pointer is held.
    Down(150, 150);
    Tick();
    EXPECT_EQ(face.tint(), Engine::Color(0.784f, 0.784f, 0.784f, 1));
    EXPECT_EQ(face.color(), Engine::Color(1, 0, 0, 1));  // the colour itself is left alone
    Up(150, 150);
    Tick();
    EXPECT_EQ(face.tint(), Engine::Color::white);

    // No Tick() follows, so the tint has to change as soon as the flag does. Unlike the pressed
    // tint, this one also lowers alpha.
    button.SetInteractable(false);
    EXPECT_EQ(face.tint(), Engine::Color(0.784f, 0.784f, 0.784f, 0.502f));
}

}  // namespace
