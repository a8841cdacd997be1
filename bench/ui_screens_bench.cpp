// The cost of screens while their animations run: steady frames of open
// screens whose tweeners are moving, and screens opened and closed again,
// with the allocations each makes.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/FieldInfo.h"
#include "Engine/Reflection/TypeOf.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "UI/Animations/ScreenAlphaAnimation.h"
#include "UI/Animations/ScreenAnchoredPositionAnimation.h"
#include "UI/Animations/ScreenLocalRotationAnimation.h"
#include "UI/Animations/ScreenScaleAnimation.h"
#include "UI/Animations/Tweeners/TweenData.h"
#include "UI/Screens/GameScreen.h"
#include "support/AllocationCounter.h"

namespace UIScreensBench {

using namespace Kestrow::UI::Animations;
using Kestrow::UI::Animations::Tweeners::TweenData;
using Kestrow::UI::Screens::GameScreen;

constexpr float kFrame = 1.0f / 60.0f;

template <class V>
void Set(Engine::Object& object, std::string_view field, const V& value) {
    object.GetType().FindField(field)->Set<V>(object, value);
}

// Twenty screens on a canvas, each with a fade, a slide, a turn and a scale,
// and an image in each; `duration` seconds for every movement.
struct Screens {
    Engine::Runtime engine{[] {
        Engine::RuntimeOptions options;
        options.dataDirectory = "/tmp/elastica-bench";
        return options;
    }()};
    std::vector<GameScreen*> screens;

    explicit Screens(float duration) {
        Engine::SceneObject& canvas =
            engine.CreateSceneObject("Canvas", nullptr, Engine::TypeOf<Engine::RectTransform>());
        canvas.AddComponent<Engine::Canvas>();
        const TweenData timing{0, duration, Kestrow::Easing::Ease::OutBack, 1.7f};
        for (int i = 0; i < 20; ++i) {
            Engine::SceneObject& object =
                engine.CreateSceneObject("Screen", &canvas.transform(), Engine::TypeOf<Engine::RectTransform>());
            object.SetActive(false);
            object.AddComponent<Engine::Image>();
            object.AddComponent<Engine::CanvasGroup>();
            std::vector<Engine::Component*> animations{&object.AddComponent<ScreenCanvasGroupAlphaAnimation>(),
                                                       &object.AddComponent<ScreenAnchoredPositionAnimation>(),
                                                       &object.AddComponent<ScreenLocalRotationAnimation>(),
                                                       &object.AddComponent<ScreenScaleAnimation>()};
            Set(*animations[1], "_closedState", Engine::Vector3(0, -400, 0));
            Set(*animations[2], "_closedState", Engine::Vector3(0, 0, 45));
            for (Engine::Component* animation : animations) {
                Set(*animation, "_openData", timing);
                Set(*animation, "_closeData", timing);
            }
            screens.push_back(&object.AddComponent<GameScreen>());
        }
        for (GameScreen* screen : screens) screen->Open();
        for (int i = 0; i < 10; ++i) engine.Tick(kFrame);
    }
};

}  // namespace UIScreensBench

// Every screen open and all eighty animations moving.
static void BM_FrameOfOpeningScreens(benchmark::State& state) {
    UIScreensBench::Screens scene(1e9f);
    AllocationCounter::CountPerIteration(state, "allocs_per_frame", [&] {
        scene.engine.Tick(UIScreensBench::kFrame);
    });
}
BENCHMARK(BM_FrameOfOpeningScreens)->Unit(benchmark::kMicrosecond);

// Each screen closed, waited for and opened again: six frames per cycle.
static void BM_CloseAndReopen(benchmark::State& state) {
    UIScreensBench::Screens scene(2 * UIScreensBench::kFrame);
    AllocationCounter::CountPerIteration(state, "allocs_per_cycle", [&] {
        for (auto* screen : scene.screens) screen->Close();
        for (int i = 0; i < 3; ++i) scene.engine.Tick(UIScreensBench::kFrame);
        for (auto* screen : scene.screens) screen->Open();
        for (int i = 0; i < 3; ++i) scene.engine.Tick(UIScreensBench::kFrame);
    });
}
BENCHMARK(BM_CloseAndReopen)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
