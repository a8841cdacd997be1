// The cost of a steady frame of the UI (layout, hit tests of a drag, drawing
// a HUD) and of the audio mixer (voices resampled and mixed), with the
// allocations each frame makes.
#include <benchmark/benchmark.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Input/PointerQueue.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Overlays.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Text.h"
#include "support/AllocationCounter.h"

namespace UIAudioBench {

// Counts what it is asked to draw and keeps nothing.
class CountingPainter final : public Engine::Painter {
public:
    // A fixed portrait size, so the layout does not depend on the machine. The coordinates in
    // BM_UIFrame are chosen for it.
    int width() const override { return 1080; }
    int height() const override { return 1920; }
    void FillTriangles(std::span<const Engine::PaintVertex>, std::span<const int> indices,
                       const Engine::Image2D*) override {
        // Three indices make a triangle: a quad sent as 6 indices counts as 2.
        triangles += indices.size() / 3;
    }
    void DrawText(std::string_view, const Engine::Rect&, float, Engine::TextAlignment, const Engine::Color&) override {
        ++texts;
    }
    // The size depends on the font size alone, so no font is loaded and the text's length does not
    // change the layout.
    Engine::Vector2 MeasureText(std::string_view, float fontSize) override { return {fontSize, fontSize}; }
    std::size_t triangles = 0;
    std::size_t texts = 0;
};

// Gives the drag a receiver, so that a pointer move is carried all the way to a handler.
class DragCounter : public Engine::ScriptedComponent, public Engine::IDragHandler {
public:
    void OnDrag(Engine::PointerEventData&) override { ++drags; }
    int drags = 0;
};

}  // namespace UIAudioBench

// Tells the reflection system that the component is a drag handler; the C++ base class alone does
// not put that into the type's record.
ENGINE_REGISTER_TYPE(UIAudioBench::DragCounter, "UIAudioBench.DragCounter")
    .Base<Engine::ScriptedComponent>()
    .Interface<Engine::IDragHandler>();

namespace {

Engine::RuntimeOptions BenchOptions() {
    Engine::RuntimeOptions options;
    options.dataDirectory = "/tmp/elastica-bench";
    return options;
}

// The cast holds because the child is created with a RectTransform as its transform. Both anchors
// lie on the same corner, so size and position are plain units and do not stretch with the parent.
Engine::SceneObject& AddRect(Engine::SceneObject& parent, float x, float y, float size) {
    Engine::SceneObject& object = parent.CreateChild("Element", Engine::TypeOf<Engine::RectTransform>());
    auto& rect = static_cast<Engine::RectTransform&>(object.transform());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetSizeDelta({size, size});
    rect.SetAnchoredPosition({x, y});
    return object;
}

}  // namespace

static void BM_UIFrame(benchmark::State& state) {
    Engine::Runtime engine(BenchOptions());
    Engine::SceneObject& canvas = engine.CreateSceneObject("Canvas", nullptr, Engine::TypeOf<Engine::RectTransform>());
    canvas.AddComponent<Engine::Canvas>();
    Engine::SceneObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    // Placed at half of 1080 by 1920 and larger than both, so the surface takes in the whole
    // screen. Its image is transparent but still gives the pointer something to hit.
    auto& surface = AddRect(canvas, 540, 960, 2000);
    surface.AddComponent<Engine::Image>().SetColor(Engine::Color::clear);
    auto& dragCounter = surface.AddComponent<UIAudioBench::DragCounter>();
    // One sprite serves all fifty images.
    auto& star = engine.CreateAsset<Engine::Sprite>("Star");
    star.SetRecipe({.shape = Engine::SpriteShape::Star});
    for (int panel = 0; panel < 5; ++panel) {
        Engine::SceneObject& group = AddRect(canvas, 100.0f + panel * 200, 1500, 180);
        group.AddComponent<Engine::CanvasGroup>().SetAlpha(0.8f);
        for (int item = 0; item < 10; ++item) {
            Engine::SceneObject& element = AddRect(group, 10.0f * item, 10, 60);
            auto& image = element.AddComponent<Engine::Image>();
            image.SetSprite(&star);
            image.SetType(Engine::ImageType::Filled);
            // Runs from 0.05 to 0.95, so no star is quite empty or quite full and each one needs
            // its partial shape worked out.
            image.SetFillAmount(0.1f * item + 0.05f);
            auto& label = AddRect(element, 0, 0, 60).AddComponent<Engine::Text>();
            label.SetText("12/30");
            // Leaves the labels out of the hit test; the images stay in it.
            label.SetRaycastTarget(false);
        }
    }
    Engine::PointerQueue& queue = engine.GetSubsystem<Engine::PointerQueue>();
    Engine::Overlays& overlays = engine.GetSubsystem<Engine::Overlays>();
    UIAudioBench::CountingPainter painter;
    constexpr float frame = 1.0f / 60.0f;
    // The press has to come before the moves, which make a drag only while the pointer is down. It
    // is never released, so the drag lasts through the whole benchmark.
    queue.Push({Engine::PointerPhase::Down, {500, 500}, 0});
    float x = 500;
    // Starts the drag and lets layout and drawing buffers grow before allocations are counted; x
    // ends at 700.
    for (int i = 0; i < 10; ++i) {
        queue.Push({Engine::PointerPhase::Move, {x += 20, 500}, 0});
        engine.Tick(frame);
        overlays.DrawAll(painter);
    }

    AllocationCounter::CountPerIteration(state, "allocs_per_frame", [&] {
        // The pointer moves in every frame, so each one has a drag to deliver. From 700 it climbs
        // by 3 to 1003, then jumps to 100 and climbs again, staying within the width of 1080.
        x = x > 1000 ? 100 : x + 3;
        queue.Push({Engine::PointerPhase::Move, {x, 500}, 0});
        engine.Tick(frame);
        // Drawing follows the tick, as in the warm-up. The painter only counts, so the time covers
        // producing the triangles and not filling pixels.
        overlays.DrawAll(painter);
    });
    // The surface's image, plus 5 panels of 10 items with an image and a label each: 1 + 5 * 10 *
    // 2. Written by hand, so it has to follow changes to the loops above.
    state.counters["graphics"] = 101;
    // Uses the drag count, which nothing else reads.
    benchmark::DoNotOptimize(dragCounter.drags);
}
BENCHMARK(BM_UIFrame)->Unit(benchmark::kMicrosecond);

static void BM_AudioFrame(benchmark::State& state) {
    Engine::Runtime engine(BenchOptions());
    for (int voice = 0; voice < 16; ++voice) {
        auto& clip = engine.CreateAsset<Engine::AudioClip>("Tone");
        // Each voice has its own clip and frequency, from 200 to 950, so the voices do not share
        // one set of samples.
        clip.SetRecipe({.frequency = 200.0f + 50.0f * voice, .duration = 1.0f});
        auto& source = Engine::SceneObject::Create("Speaker").AddComponent<Engine::AudioSource>();
        source.SetClip(&clip);
        // A clip lasts one second, or 60 frames; without looping the voices would fall silent
        // early in the run and the mixer would have nothing to do.
        source.SetLoop(true);
        // Pitches run from 0.75 to 1.5 and come to about 1 only at voice 5, so nearly every voice
        // has to be resampled.
        source.SetPitch(0.75f + 0.05f * voice);
        source.Play();
    }
    constexpr float frame = 1.0f / 60.0f;
    // The first frames, in which the voices start, stay out of the count.
    for (int i = 0; i < 10; ++i) engine.Tick(frame);

    AllocationCounter::CountPerIteration(state, "allocs_per_frame", [&] {
        engine.Tick(frame);
    });
    // Has to match the bound of the loop that creates the sources.
    state.counters["voices"] = 16;
}
BENCHMARK(BM_AudioFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
