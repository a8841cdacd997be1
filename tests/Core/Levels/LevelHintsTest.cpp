/*
 * Runs the hint stock, the hint button, the purchase window and the dotted outlines together in
 * the loaded game scene. Load stores the stock, the money and the level number, loads the scene
 * and then subscribes to three LevelHints events, so events_ records in order what a test causes
 * after loading. Tests act through the button, the buying panel or LevelHints itself, then compare
 * stock, outlines, window state and event order. The last test measures an outline's screen
 * geometry at two resolutions instead.
 */
#include "Core/Levels/LevelHints.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Core/GameLevelTest.h"
#include "Core/UI/Animations/HintBuy.h"
#include "Core/UI/HintButton.h"
#include "Core/UI/HintDottedOutline.h"
#include "Core/UI/HintsWindow.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"

namespace {

using Core::Levels::LevelHints;
using Engine::Vector3;

// Inactive objects are searched as well, so the window is found while it is closed.
template <class T>
T& Only() {
    const std::vector<T*> found = Engine::FindObjectsOfType<T>(true);
    EXPECT_EQ(found.size(), 1u);
    return *found.front();
}

// The shipped game scene's hint button and window, on a level with three
// hints: A-B, C-D (joined by a built-in band) and E-F.
class LevelHintsTest : public GameLevelTest {
protected:
    // With showUseless false, a hint whose band already stands is passed over. With firstUnlocked
    // true, showing A-B takes nothing from the stock.
    void Load(int stock, int money = 0, bool showUseless = true, bool firstUnlocked = false) {
        // Stored before LoadGame, so that the scene starts with these values.
        engine().storedSettings().SetInt(LevelHints::AvailableHintsKey, stock);
        engine().storedSettings().SetInt(Core::Economics::MoneyStorage::MoneyValueKey, money);
        // The third level, from which on the hint button shows.
        engine().storedSettings().SetInt(Core::Levels::LevelManager::LevelNumberKey, 2);
        LevelLayout layout;
        layout.balls = 0;
        layout.pins = {{"A", {-6, 6, 0}}, {"B", {-2, 8, 0}}, {"C", {0, 9, 0}},
                       {"D", {4, 9, 0}},  {"E", {4, 4, 0}},  {"F", {6, 2, 0}}};
        layout.bands = {{"C", "D"}};
        layout.hints = {{"A", "B", firstUnlocked}, {"C", "D", false}, {"E", "F", false}};
        layout.showUseless = showUseless;
        LoadGame(layout);
        // One frame passes before the subscriptions below, which keeps events raised during
        // start-up out of events_.
        Tick();
        // Fetched again on each Load, since a test may restart the engine and load a second scene.
        hints_ = manager().LevelHints();
        hints_->HintShown.Subscribe(this, [this] { events_.push_back("shown"); });
        hints_->HintPurchased.Subscribe(this, [this] { events_.push_back("purchased"); });
        hints_->HintCountChanged.Subscribe(this, [this] { events_.push_back("count"); });
    }
    // Each hint shown adds one child here, so the child count is the number of outlines.
    int Outlines() const { return manager().HintsParentTransform()->childCount(); }
    bool WindowOpen() const { return Only<Core::UI::HintsWindow>().IsOpened(); }

    LevelHints* hints_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(LevelHintsTest, WithAnEmptyStockTheButtonOpensTheWindowAndShowsNothing) {
    Load(0);
    Only<Core::UI::HintButton>().OnClick();
    EXPECT_TRUE(WindowOpen());
    EXPECT_EQ(Outlines(), 0);
    EXPECT_TRUE(events_.empty());
}

// The stock goes 2, 1, 0, and each paid hint raises "count" before "shown". The third click finds
// nothing left: it opens the window and raises neither event, though Clicked still fires.
TEST_F(LevelHintsTest, EachClickShowsTheNextHintForOneFromTheStockUntilItIsEmpty) {
    Load(2);
    auto& button = Only<Core::UI::HintButton>();
    int clicks = 0;
    button.Clicked.Subscribe(&clicks, [&] { ++clicks; });
    button.OnClick();
    button.OnClick();
    EXPECT_EQ(Outlines(), 2);
    EXPECT_EQ(hints_->AvailableHints(), 0);
    EXPECT_FALSE(WindowOpen());
    button.OnClick();
    EXPECT_TRUE(WindowOpen());
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(events_, (std::vector<std::string>{"count", "shown", "count", "shown"}));
}

TEST_F(LevelHintsTest, AnUnlockedHintIsFreeAndUselessOnesAreSkippedWhenAsked) {
    Load(5, 0, false, true);
    hints_->ShowNextHint();
    EXPECT_EQ(hints_->AvailableHints(), 5) << "the unlocked hint costs nothing";
    EXPECT_EQ(events_, (std::vector<std::string>{"shown"}));
    // C-D is passed over without charge and E-F is paid for, so the stock drops by one, from 5 to
    // 4.
    hints_->ShowNextHint();
    EXPECT_EQ(Outlines(), 2) << "C-D already carries a band: E-F is shown in the same call";
    EXPECT_EQ(hints_->AvailableHints(), 4);
    hints_->ShowNextHint();
    EXPECT_EQ(Outlines(), 2) << "the list is exhausted";
    EXPECT_EQ(hints_->AvailableHints(), 4);
    hints_->ShowHintByIndex(2);
    EXPECT_EQ(hints_->AvailableHints(), 4) << "a hint once shown stays free";
    // Only indices 0 to 2 exist, so 7 adds nothing; the third outline comes from showing index 2
    // again above.
    hints_->ShowHintByIndex(7);
    EXPECT_EQ(Outlines(), 3);
}

TEST_F(LevelHintsTest, BuyingNeedsTheWholePriceThenPaysAddsPulsesFliesCoinsAndClosesTheWindow) {
    Load(0, 149);
    auto& buy = Only<Core::UI::Animations::HintBuy>();
    Only<Core::UI::HintButton>().OnClick();
    // The count starts at 1, so two increases make 3. Three hints cost 150: 149 is refused whole,
    // with no part purchase, and 150 leaves 0.
    buy.IncreaseHintBuyCount();
    buy.IncreaseHintBuyCount();
    EXPECT_EQ(buy.HintBuyCount(), 3);
    buy.TryBuy();
    EXPECT_EQ(money().Value(), 149);
    EXPECT_EQ(hints_->AvailableHints(), 0);
    EXPECT_TRUE(events_.empty());

    money().Add(1);
    buy.TryBuy();
    EXPECT_EQ(money().Value(), 0);
    EXPECT_EQ(hints_->AvailableHints(), 3);
    EXPECT_EQ(events_, (std::vector<std::string>{"purchased", "count"}));
    int flying = 0;
    // Adds up the activeSelf flags, which counts the coins now in flight.
    for (int i = 0; i < buy.transform().childCount(); ++i) flying += buy.transform().GetChild(i).sceneObject().activeSelf();
    EXPECT_EQ(flying, 10);
    RunFor(0.55f);
    EXPECT_FALSE(WindowOpen()) << "closed half a second after the purchase";
    // 0.55 + 1.35 = 1.9 s after the purchase, inside the pulse; one more second finds the button
    // at its normal size.
    RunFor(1.35f);
    const float scale = Only<Core::UI::HintButton>().ButtonTransform->localScale().x;
    EXPECT_GT(scale, 1.2f) << "the pulse begins 1.5 s after the purchase";
    RunFor(1);
    EXPECT_NEAR(Only<Core::UI::HintButton>().ButtonTransform->localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(buy.HintBuyCount(), 3) << "kept for the next purchase";
}

TEST_F(LevelHintsTest, TheBuyCountStaysAtLeastOneAndSetHintsReplacesTheStock) {
    Load(5);
    auto& buy = Only<Core::UI::Animations::HintBuy>();
    buy.DecreaseHintBuyCount();
    EXPECT_EQ(buy.HintBuyCount(), 1);
    // Going from 5 down to 3 still raises "purchased", so that event does not prove that the stock
    // grew.
    hints_->SetHints(3);
    EXPECT_EQ(hints_->AvailableHints(), 3);
    EXPECT_EQ(events_, (std::vector<std::string>{"purchased", "count"}));
}

TEST_F(LevelHintsTest, TheOutlineOverhangsEachPinByHalfItsExtraLengthAtEveryCanvasScale) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        RestartEngine();
        // The size is set on the fresh engine before Load, so the canvas gets its scale from it:
        // 540 / 1080 = 0.5, then 1.
        Engine::Screen::SetSize(width, height);
        Load(0);
        hints_->ShowHintByIndex(0);
        const Engine::Transform& parent = *manager().HintsParentTransform();
        // The newest outline is the last child.
        auto& rect = dynamic_cast<Engine::RectTransform&>(parent.GetChild(parent.childCount() - 1));
        const float pixelsPerUnit = rect.GetComponentInParent<Engine::Canvas>()->scaleFactor();
        EXPECT_NEAR(pixelsPerUnit, width / 1080.0f, 1e-4f);

        const Engine::Camera& camera = *Engine::Camera::main();
        Vector3 pin0 = camera.WorldToScreenPoint(PinNamed("A").transform().position());
        Vector3 pin1 = camera.WorldToScreenPoint(PinNamed("B").transform().position());
        // Depth is dropped before normalizing; otherwise a difference in depth would tilt the
        // direction and lengthen the distances.
        pin0.z = pin1.z = 0;
        const Vector3 along = (pin0 - pin1).normalized();
        EXPECT_NEAR(Vector3::Dot(rect.right(), along), 1, 1e-4f) << "its long side runs from the second pin to the first";
        // sizeDelta is in canvas units, so it is scaled to pixels before it is compared with
        // screen points.
        const float halfLength = rect.sizeDelta().x * pixelsPerUnit / 2;
        const Vector3 centre{rect.position().x, rect.position().y, 0};
        // At 540 wide this is 60 * 0.5 = 30 pixels at each end, at 1080 wide 60.
        const float margin = 120 / 2.0f * pixelsPerUnit;  // the template's extra length, split between the ends
        EXPECT_NEAR(((centre + along * halfLength) - (pin0 + along * margin)).magnitude(), 0, 0.01f) << "beyond the first pin";
        EXPECT_NEAR(((centre - along * halfLength) - (pin1 - along * margin)).magnitude(), 0, 0.01f) << "beyond the second pin";
    }
}

}  // namespace
