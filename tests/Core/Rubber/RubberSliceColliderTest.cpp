/*
 * Swipes the pointer across bands on the game scene and checks that each swipe slices its band
 * exactly once, however fast it moves and wherever it crosses. SetUp lays out the pins, creates
 * the bands in one of two ways and lets them settle; the test then slices them one after another
 * in the same scene. The pointer moves only once per frame, so a fast swipe may leap from one side
 * of a band to the other, and detection cannot depend on a sample landing on the band.
 */
#include "Core/Rubber/RubberSliceCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Core/GameLevelTest.h"
#include "Core/Rubber/Pin.h"
#include "Core/Rubber/RubberBand.h"
#include "Core/Rubber/RubbersManipulator.h"
#include "Core/Rubber/SliceCollider.h"
#include "Engine/Core/Runtime.h"

namespace {

using Core::Rubber::RubberBand;
using Engine::PointerPhase;
using Engine::Vector3;

enum class Kind { BuiltIn, Placed };

struct SwipeCase {
    Kind kind;
    float speed;  // world units per second
};

// Builds the suffix of the test's name, such as BuiltInAt25. The speed is cut to an integer
// because GoogleTest accepts no decimal point there, so two speeds of one kind must differ in
// their whole part.
std::string Name(const testing::TestParamInfo<SwipeCase>& info) {
    return std::string(info.param.kind == Kind::BuiltIn ? "BuiltIn" : "Placed") + "At" +
           std::to_string(static_cast<int>(info.param.speed));
}

constexpr int kBands = 20;
constexpr float kBandLength = 5;
// How far above and below the band a swipe starts and ends.
constexpr float kReach = 0.8f;

// Twenty bands in two columns of ten rows on the shipped game scene, built in
// or placed by dragging from pin to pin; the swipe across band i crosses it
// at (i + 0.5) / 20 of its length, straight down, at the case's speed, with
// one pointer move per frame as a finger on a screen gives them.
class RubberSliceColliderTest : public GameLevelTest, public testing::WithParamInterface<SwipeCase> {
protected:
    void SetUp() override {
        LevelLayout layout = MissingLevel();
        layout.balls = 5;
        for (int i = 0; i < kBands; ++i) {
            const Vector3 start = Start(i);
            layout.pins.emplace_back("L" + std::to_string(i), start);
            layout.pins.emplace_back("R" + std::to_string(i), start + Along());
            // Built-in bands have to be part of the layout before the game loads, whereas placed
            // ones are dragged afterwards, once the pins exist.
            if (GetParam().kind == Kind::BuiltIn) layout.bands.emplace_back("L" + std::to_string(i), "R" + std::to_string(i));
        }
        LoadGame(layout);
        Tick();
        if (GetParam().kind == Kind::Placed) {
            for (int i = 0; i < kBands; ++i) Place(Start(i), Start(i) + Along());
        }
        // Lets the bands come to rest before they are collected and sliced.
        RunFor(1.5f);
        for (RubberBand* band : Engine::FindObjectsOfType<RubberBand>()) bands_.emplace_back(band);
        ASSERT_EQ(bands_.size(), static_cast<std::size_t>(kBands));
    }

    // Built-in bands lie level, while placed ones rise by 0.8 over their length.
    Vector3 Along() const { return GetParam().kind == Kind::BuiltIn ? Vector3(kBandLength, 0, 0) : Vector3(kBandLength, 0.8f, 0); }
    // Even numbers go to the left column and odd ones to the right, with a new row for every two.
    // Band 5 is in the right column, row 2, and starts at (1.5, -2.9). Rows are 1.8 apart and a
    // swipe reaches 0.8 to either side, so it does not touch the neighbouring rows.
    static Vector3 Start(int i) { return {i % 2 == 0 ? -6.5f : 1.5f, -6.5f + 1.8f * static_cast<float>(i / 2), 0}; }

    void Place(const Vector3& from, const Vector3& to) {
        PushPointer(PointerPhase::Down, from);
        // Five moves carry the pointer evenly to the target pin, the last of them ending exactly
        // on it before the release.
        for (int step = 1; step <= 5; ++step) PushPointer(PointerPhase::Move, from + (to - from) * (step / 5.0f));
        PushPointer(PointerPhase::Up, to);
    }
    void Swipe(const Vector3& across) {
        const Vector3 top = across + Vector3::up * kReach;
        const Vector3 bottom = across - Vector3::up * kReach;
        const float step = GetParam().speed * kFrame;
        PushPointer(PointerPhase::Down, top);
        float travelled = 0;
        while (travelled < 2 * kReach) {
            // The last move is cut short so that the swipe ends at the bottom. A step of 1 unit
            // gives moves at 1 and 1.6; a step above 1.6 covers the whole way in one move.
            travelled = std::min(travelled + step, 2 * kReach);
            PushPointer(PointerPhase::Move, top - Vector3::up * travelled);
        }
        PushPointer(PointerPhase::Up, bottom);
    }

    // The band of row i, whichever order they were made in.
    RubberBand* BandAt(int i) const {
        for (const Engine::Ref<RubberBand>& band : bands_) {
            // Matches on the pin of the first end, which is the L pin for both kinds because Place
            // drags from left to right. Bands already sliced are skipped through their empty
            // reference.
            if (band && band->RubberEnds()[0].Pin() == &PinNamed("L" + std::to_string(i))) return band.get();
        }
        return nullptr;
    }

    std::vector<Engine::Ref<RubberBand>> bands_;
};

TEST_P(RubberSliceColliderTest, EverySwipeAcrossABandSlicesItAtAnySpeedAndAnywhereAlongIt) {
    int slices = 0;
    auto& probe = *Engine::FindObjectsOfType<Core::Rubber::RubberSliceCollider>().front();
    // Counts the slice events apart from the loss of the band, so a swipe that triggers twice is
    // noticed even though the band vanishes just once.
    probe.SliceTriggerEntered.Subscribe(this, [&](Core::Rubber::SliceCollider*) { ++slices; });
    for (int i = 0; i < kBands; ++i) {
        SCOPED_TRACE("band " + std::to_string(i));
        // The reference turns false when the band is destroyed, which is what the check after the
        // swipe relies on.
        Engine::Ref<RubberBand> band = BandAt(i);
        ASSERT_TRUE(static_cast<bool>(band));
        // Spreads the crossing points from 0.025 of the length for band 0 to 0.975 for band 19,
        // close to both pins.
        const float fraction = (static_cast<float>(i) + 0.5f) / kBands;
        const int before = slices;
        Swipe(Start(i) + Along() * fraction);
        Tick();
        EXPECT_FALSE(static_cast<bool>(band)) << "sliced at " << fraction << " of its length";
        EXPECT_FALSE(PinNamed("L" + std::to_string(i)).HasConnected(&PinNamed("R" + std::to_string(i))));
        EXPECT_EQ(slices, before + 1) << "one slice per swipe";
    }
}

// Runs both kinds of band at the same six speeds, which makes twelve cases.
INSTANTIATE_TEST_SUITE_P(Speeds, RubberSliceColliderTest,
                         testing::Values(SwipeCase{Kind::BuiltIn, 5}, SwipeCase{Kind::BuiltIn, 10},
                                         SwipeCase{Kind::BuiltIn, 25}, SwipeCase{Kind::BuiltIn, 50},
                                         SwipeCase{Kind::BuiltIn, 100}, SwipeCase{Kind::BuiltIn, 150},
                                         SwipeCase{Kind::Placed, 5}, SwipeCase{Kind::Placed, 10},
                                         SwipeCase{Kind::Placed, 25}, SwipeCase{Kind::Placed, 50},
                                         SwipeCase{Kind::Placed, 100}, SwipeCase{Kind::Placed, 150}),
                         Name);

}  // namespace
