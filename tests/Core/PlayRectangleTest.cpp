/*
 * Runs each shipped level on the real game scene and checks its geometry against the rectangle
 * that the camera frames, and against the HUD drawn over it. A test restarts the engine, sets a
 * screen size where shape matters, stores a level number and loads the scene, in that order, so
 * nothing carries over from the case before. Level objects are measured in world units for the
 * framing test, and projected to pixels where they are compared with UI pictures. The helpers only
 * gather points and boxes with a label; the tests do the comparing, so a failure can name the
 * object at fault.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/BallHandling/BallSpawner.h"
#include "Core/BallHandling/FlyAwayControl.h"
#include "Core/Levels/LevelManager.h"
#include "Core/Rubber/Pin.h"
#include "Core/Rubber/RubberBand.h"
#include "Core/ShippedContent.h"
#include "Core/UI/BallsCollectedIndicator.h"
#include "Core/UI/BallLaunchButton.h"
#include "Core/UI/BallsLeftIndicator.h"
#include "Core/UI/HintButton.h"
#include "Core/UI/StarsIndicatorDynamic.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/CameraFraming.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"
#include "Support/EngineTest.h"

namespace {

using Core::Levels::LevelManager;
using Engine::Vector3;

// The shipped levels against the play rectangle that the game camera frames.
class PlayRectangleTest : public EngineTest {
protected:
    // Stores the number first and then instantiates the scene, so that the setting is already in
    // place when the level manager comes to life. Numbers count from zero: the tests run from 0 to
    // LevelCount() - 1 and add one for their traces. The scene must hold a LevelManager, since the
    // first one found is dereferenced.
    LevelManager& LoadLevel(int number) {
        engine().storedSettings().SetInt(LevelManager::LevelNumberKey, number);
        Engine::InstantiateAll(OpenShippedContent(engine()).LoadScene("scenes/Game.scene.json"));
        return *Engine::FindObjectsOfType<LevelManager>().front();
    }
    // Needs a loaded scene whose main camera carries a CameraFraming, because both pointers are
    // dereferenced unchecked.
    static Engine::CameraFraming& Framing() {
        return *Engine::Camera::main()->GetComponent<Engine::CameraFraming>();
    }
};

// Collects the points that must lie inside the rectangle, with what they are.
struct Probe {
    std::vector<std::pair<Vector3, std::string>> points;

    void Add(const Vector3& point, const std::string& what) { points.emplace_back(point, what); }
    // The four corners of a box collider in the plane of the level.
    void AddBox(const Engine::BoxCollider& box) {
        const Engine::Transform& transform = box.transform();
        // Corners are built in the collider's local space around its center and then go through
        // TransformPoint, so a turned or scaled box yields its real corners. A size of 2 by 1
        // gives half extents 1 and 0.5, hence the local corners (-1, -0.5), (-1, 0.5), (1, -0.5)
        // and (1, 0.5).
        const Vector3 half = box.size() / 2.0f;
        for (const float x : {-half.x, half.x}) {
            for (const float y : {-half.y, half.y}) {
                Add(transform.TransformPoint(box.center() + Vector3{x, y, 0}), box.sceneObject().name());
            }
        }
    }
};

// Everything a level shows or acts through: pins, cannon and muzzle, the bin,
// the trigger volumes of its obstacles, and the bones of its built-in bands.
// The play-area volume, which kills balls that leave it, reaches beyond.
Probe LevelPoints(const LevelManager& manager) {
    Probe probe;
    // The level is whatever shares a root with the ball spawner, so an obstacle placed under
    // another root would not be probed here.
    const Engine::SceneObject& level = manager.BallSpawner()->transform().root().sceneObject();
    for (const Engine::BoxCollider* box : level.GetComponentsInChildren<Engine::BoxCollider>(true)) {
        // A box with FlyAwayControl on the same object is the play-area volume. It is meant to
        // extend past the rectangle, so including it would fail the test on every level that has
        // one.
        if (box->GetComponent<Core::BallHandling::FlyAwayControl>() == nullptr) probe.AddBox(*box);
    }
    for (const Core::Rubber::Pin* pin : level.GetComponentsInChildren<Core::Rubber::Pin>(true)) {
        probe.Add(pin->transform().position(), pin->sceneObject().name());
    }
    probe.Add(manager.BallSpawner()->transform().position(), "Cannon");
    probe.Add(manager.BallSpawner()->SpawnDirectedPoint()->position(), "Muzzle");
    // Bands are looked up in the whole scene and not below the level's root, so they are found
    // wherever they hang in the hierarchy.
    for (const Core::Rubber::RubberBand* band : Engine::FindObjectsOfType<Core::Rubber::RubberBand>()) {
        for (const auto& bone : band->Bones()) probe.Add(bone->transform().position(), "a built-in band");
    }
    return probe;
}

TEST_F(PlayRectangleTest, EveryObjectOfEveryLevelStaysInsideThePlayRectangleWhileItMoves) {
    // This first load serves only to learn how many levels there are; the loop restarts the engine
    // before it loads level 0 again.
    const int levels = LoadLevel(0).LevelCount();
    for (int number = 0; number < levels; ++number) {
        SCOPED_TRACE("level " + std::to_string(number + 1));
        RestartEngine();
        const LevelManager& manager = LoadLevel(number);
        // The rectangle is read once per level, before time moves, so all samples of a level are
        // held against the same bounds.
        const Vector3 center = Framing().center();
        const Engine::Vector2 half = Framing().size() / 2.0f;
        // Moving platforms go through a whole cycle in this time.
        for (int frame = 0; frame < 240; frame += 10) {
            for (const auto& [point, what] : LevelPoints(manager).points) {
                EXPECT_TRUE(point.x >= center.x - half.x && point.x <= center.x + half.x && point.y >= center.y - half.y &&
                            point.y <= center.y + half.y)
                    << what << " at (" << point.x << ", " << point.y << "), frame " << frame;
            }
            Tick(10);
        }
    }
}

TEST_F(PlayRectangleTest, TheGameCameraShowsTheWholeRectangleWithRoomAboveAndBelowOnEveryScreenShape) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{540, 960}, Case{540, 1170}, Case{1080, 2400}, Case{768, 1024}, Case{1280, 720}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        RestartEngine();
        // The size is set after the restart and before the scene loads, so the camera meets this
        // shape from its first frame.
        Engine::Screen::SetSize(c.width, c.height);
        LoadLevel(3);
        Tick();
        const Engine::Camera& camera = *Engine::Camera::main();
        const Vector3 center = Framing().center();
        const Engine::Vector2 half = Framing().size() / 2.0f;
        // Two opposite corners are enough to get the rectangle's extent in pixels. Screen y grows
        // upwards, so the low corner bounds the room at the bottom and the high corner the room at
        // the top. On a screen 960 high, low.y must be above 96 and high.y below 816.
        const Vector3 low = camera.WorldToScreenPoint(center - Vector3{half.x, half.y, 0});
        const Vector3 high = camera.WorldToScreenPoint(center + Vector3{half.x, half.y, 0});
        EXPECT_GE(low.x, 0);
        EXPECT_LE(high.x, c.width);
        EXPECT_GT(low.y, 0.1f * c.height) << "room below for the Fire and hint buttons";
        EXPECT_LT(high.y, 0.85f * c.height) << "room above for the level number, money and settings";
        // The larger of the two shares tells how well the tighter side is used. A rectangle 486
        // pixels wide and 480 high on a 540x960 screen gives 0.9 and 0.5, so fill is 0.9; a
        // smaller share on the other side is expected.
        const float fill = std::max((high.x - low.x) / c.width, (high.y - low.y) / c.height);
        EXPECT_GT(fill, 0.6f) << "the rectangle fills the screen along its tighter side";
    }
}

// The screen rectangle of a UI picture: its lowest and highest corner.
std::pair<Vector3, Vector3> ScreenBox(const Engine::Component& picture) {
    // Corners 0 and 2 lie diagonally opposite each other, lowest first. The reference cast throws
    // std::bad_cast for a component that does not sit on a RectTransform. The results are compared
    // directly with WorldToScreenPoint and the screen size, so they have to be in screen pixels.
    Vector3 corners[4];
    dynamic_cast<const Engine::RectTransform&>(picture.transform()).GetWorldCorners(corners);
    return {corners[0], corners[2]};
}

// The pictures the HUD lays over the level next to its objects: the star
// slots above the bin, the collected-balls counter below it and the
// balls-left counter by the cannon.
std::vector<std::pair<std::pair<Vector3, Vector3>, std::string>> CounterBoxes() {
    std::vector<std::pair<std::pair<Vector3, Vector3>, std::string>> boxes;
    // Adds one box per picture under the indicator, all with the same label, so the free space
    // between separate star slots does not count as covered.
    auto add = [&](const Engine::Component& indicator, const std::string& what) {
        for (const Engine::Image* image : indicator.sceneObject().GetComponentsInChildren<Engine::Image>()) {
            boxes.emplace_back(ScreenBox(*image), what);
        }
    };
    for (const auto* stars : Engine::FindObjectsOfType<Core::UI::StarsIndicatorDynamic>()) add(*stars, "the stars");
    for (const auto* count : Engine::FindObjectsOfType<Core::UI::BallsCollectedIndicator>()) add(*count, "the collected balls");
    for (const auto* count : Engine::FindObjectsOfType<Core::UI::BallsLeftIndicator>()) add(*count, "the balls left");
    return boxes;
}

// Portrait phones and tablets. In a landscape window the HUD's pictures are
// large against the framed rectangle, and no level keeps clear of them.
TEST_F(PlayRectangleTest, NoPinOfALevelAfterTheTutorialsHidesBehindTheHudsCountersOnPortraitScreens) {
    // The radius of a pin's head as drawn, in world units.
    constexpr float kPinHead = 0.25f;
    struct Case {
        int width, height;
    };
    // The levels are counted once up front; the loop below begins at index 3, which leaves out the
    // first three levels, the tutorials.
    const int levels = LoadLevel(0).LevelCount();
    for (const Case c : {Case{540, 960}, Case{540, 1170}, Case{1080, 2400}, Case{768, 1024}}) {
        for (int number = 3; number < levels; ++number) {
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", level " + std::to_string(number + 1));
            RestartEngine();
            Engine::Screen::SetSize(c.width, c.height);
            const LevelManager& manager = LoadLevel(number);
            Tick();
            const Engine::Camera& camera = *Engine::Camera::main();
            const auto boxes = CounterBoxes();
            // Without the exact count, a missing indicator would leave fewer boxes to hit and the
            // test could pass without checking anything.
            ASSERT_EQ(boxes.size(), 6u) << "three star slots and two counters";
            const Engine::SceneObject& level = manager.BallSpawner()->transform().root().sceneObject();
            for (const Core::Rubber::Pin* pin : level.GetComponentsInChildren<Core::Rubber::Pin>(true)) {
                const Vector3 at = pin->transform().position();
                const Vector3 centre = camera.WorldToScreenPoint(at);
                // Turns the head's world radius into pixels by projecting a second point that lies
                // one radius to the right of the pin and measuring how far apart the two land.
                const float radius = (camera.WorldToScreenPoint(at + Vector3{kPinHead, 0, 0}) - centre).magnitude();
                for (const auto& [box, what] : boxes) {
                    // Distance from the head's centre to the box along one axis, or zero when the
                    // centre lies within the box's span. For a box from 100 to 200, a centre at
                    // 230 gives max(-130, 0, 30) = 30, and one at 150 gives 0.
                    const float dx = std::max({box.first.x - centre.x, 0.0f, centre.x - box.second.x});
                    const float dy = std::max({box.first.y - centre.y, 0.0f, centre.y - box.second.y});
                    // Circle against rectangle, with squares compared to spare the root. Distances
                    // of 30 and 40 give 2500, which clears a radius of 20 (400). A centre inside
                    // the box gives 0 and fails.
                    EXPECT_GT(dx * dx + dy * dy, radius * radius) << pin->sceneObject().name() << " behind " << what;
                }
            }
        }
    }
}

TEST_F(PlayRectangleTest, TheCollectedBallsCounterKeepsClearOfTheHudsButtonsOnPortraitScreens) {
    struct Case {
        int width, height;
    };
    const int levels = LoadLevel(0).LevelCount();
    for (const Case c : {Case{540, 960}, Case{540, 1170}, Case{1080, 2400}, Case{768, 1024}}) {
        for (int number = 0; number < levels; ++number) {
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", level " + std::to_string(number + 1));
            RestartEngine();
            Engine::Screen::SetSize(c.width, c.height);
            LoadLevel(number);
            Tick();
            const auto counters = Engine::FindObjectsOfType<Core::UI::BallsCollectedIndicator>();
            ASSERT_EQ(counters.size(), 1u);
            // Here the box is that of the counter object itself, unlike CounterBoxes, which
            // measures the pictures below it.
            const auto [low, high] = ScreenBox(*counters.front());
            EXPECT_GE(low.x, 0.0f);
            EXPECT_GE(low.y, 0.0f);
            EXPECT_LE(high.x, static_cast<float>(c.width));
            const auto hint = Engine::FindObjectsOfType<Core::UI::HintButton>(true);
            const auto fire = Engine::FindObjectsOfType<Core::UI::BallLaunchButton>();
            ASSERT_EQ(hint.size(), 1u);
            ASSERT_EQ(fire.size(), 1u);
            // Pointers to the common base class let one loop handle two unrelated button types.
            const std::pair<const Engine::Component*, const char*> buttons[] = {{hint.front(), "hint button"},
                                                                                {fire.front(), "Fire button"}};
            for (const auto& [button, name] : buttons) {
                const auto [buttonLow, buttonHigh] = ScreenBox(*button);
                // Two boxes are apart when one ends before the other begins on at least one axis.
                // Edges that merely touch count as apart: a counter ending at x = 300 passes
                // beside a button that starts at 300.
                const bool apart = high.x <= buttonLow.x || buttonHigh.x <= low.x || high.y <= buttonLow.y ||
                                   buttonHigh.y <= low.y;
                EXPECT_TRUE(apart) << "the counter covers the " << name;
            }
        }
    }
}

}  // namespace
