// The cost of one frame of 5,000 running tweens of local positions, every
// curve in turn, endless back-and-forth loops; beside it the same work done
// with the tweeny library's tweens as a reference. And the cost of starting
// short sequences frame after frame.
#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>

#include <cstdint>
#include <vector>

#include "Easing/Ease.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/TweenManager.h"
#include "Engine/Tweening/Tweening.h"
#include "support/AllocationCounter.h"

namespace {

using Kestrow::Easing::Ease;

// Used by the engine's benchmark and by the tweeny reference alike, so the two times compare the
// same number of tweens.
constexpr int kTweens = 5000;
constexpr float kFrame = 1.0f / 60.0f;

// The directory is fixed and not emptied here, so all benchmarks of this program share it.
Engine::RuntimeOptions BenchOptions() {
    Engine::RuntimeOptions options;
    options.dataDirectory = "/tmp/elastica-bench";
    return options;
}

// Returns plain pointers, which keep nothing alive: the runtime holding the scene objects has to
// outlive the vector. Both are locals of each benchmark, with the engine declared first and so
// destroyed last.
std::vector<Engine::Transform*> MakeTransforms(int count) {
    std::vector<Engine::Transform*> transforms;
    transforms.reserve(count);
    for (int i = 0; i < count; ++i) transforms.push_back(&Engine::SceneObject::Create("Tweened").transform());
    return transforms;
}

// The cast relies on the curves being numbered from 0 without gaps up to EaseCount.
Ease CurveOf(int i) { return static_cast<Ease>(i % Kestrow::Easing::EaseCount); }
// Seven durations from 1.0 to 2.5 s, so the tweens do not all turn round in the same frame. For i
// = 9 the remainder is 2 and the duration 1.5 s.
float DurationOf(int i) { return 1.0f + static_cast<float>(i % 7) * 0.25f; }
// For i = 25 this gives (5, 2, 1). Y is 2 for each tween, so none of them has a zero-length path.
Engine::Vector3 EndOf(int i) { return {static_cast<float>(i % 10), 2, static_cast<float>(i % 3)}; }

// Sets the curve of the last point added to the tween, so it has to follow to() and during(). Each
// tweeny easing is an object of its own type, which is why a switch picks it and not a table
// indexed by the enum.
template <class Tweeny>
void UseCurve(Tweeny& tween, Ease ease) {
    using e = tweeny::easing;
    // There is no default: a curve without a case here would leave the tween on tweeny's linear
    // easing, and the reference would no longer do the same work.
    switch (ease) {
    case Ease::Linear: tween.via(e::linear); break;
    case Ease::InSine: tween.via(e::sinusoidalIn); break;
    case Ease::OutSine: tween.via(e::sinusoidalOut); break;
    case Ease::InOutSine: tween.via(e::sinusoidalInOut); break;
    case Ease::InQuad: tween.via(e::quadraticIn); break;
    case Ease::OutQuad: tween.via(e::quadraticOut); break;
    case Ease::InOutQuad: tween.via(e::quadraticInOut); break;
    case Ease::InCubic: tween.via(e::cubicIn); break;
    case Ease::OutCubic: tween.via(e::cubicOut); break;
    case Ease::InOutCubic: tween.via(e::cubicInOut); break;
    case Ease::InQuart: tween.via(e::quarticIn); break;
    case Ease::OutQuart: tween.via(e::quarticOut); break;
    case Ease::InOutQuart: tween.via(e::quarticInOut); break;
    case Ease::InQuint: tween.via(e::quinticIn); break;
    case Ease::OutQuint: tween.via(e::quinticOut); break;
    case Ease::InOutQuint: tween.via(e::quinticInOut); break;
    case Ease::InExpo: tween.via(e::exponentialIn); break;
    case Ease::OutExpo: tween.via(e::exponentialOut); break;
    case Ease::InOutExpo: tween.via(e::exponentialInOut); break;
    case Ease::InCirc: tween.via(e::circularIn); break;
    case Ease::OutCirc: tween.via(e::circularOut); break;
    case Ease::InOutCirc: tween.via(e::circularInOut); break;
    case Ease::InBack: tween.via(e::backIn); break;
    case Ease::OutBack: tween.via(e::backOut); break;
    case Ease::InOutBack: tween.via(e::backInOut); break;
    case Ease::InElastic: tween.via(e::elasticIn); break;
    case Ease::OutElastic: tween.via(e::elasticOut); break;
    case Ease::InOutElastic: tween.via(e::elasticInOut); break;
    case Ease::InBounce: tween.via(e::bounceIn); break;
    case Ease::OutBounce: tween.via(e::bounceOut); break;
    case Ease::InOutBounce: tween.via(e::bounceInOut); break;
    }
}

}  // namespace

static void BM_TweenUpdate(benchmark::State& state) {
    Engine::Runtime engine(BenchOptions());
    const std::vector<Engine::Transform*> transforms = MakeTransforms(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        // Endless loops keep the load constant however many iterations the library decides to run;
        // with a finite count the later frames would have fewer tweens to move.
        Engine::Tweening::LocalMoveTo(*transforms[i], EndOf(i), DurationOf(i))
            .SetEase(CurveOf(i))
            .SetLoops(-1, Engine::Tweening::LoopType::Yoyo);
    }
    // Ten frames are a sixth of a second, well below the shortest duration of 1 s, so the
    // measurement begins with every tween on its first way out.
    for (int i = 0; i < 10; ++i) engine.Tick(kFrame);  // every tween has started

    AllocationCounter::CountPerIteration(state, "allocs_per_frame", [&] {
        engine.Tick(kFrame);
    });
    // Read after the measured loop, so the report shows how many tweens were still playing at the
    // end.
    state.counters["tweens"] =
        static_cast<double>(engine.GetSubsystem<Engine::Tweening::TweenManager>().PlayingCount());
}
BENCHMARK(BM_TweenUpdate)->Unit(benchmark::kMicrosecond);

// A frame that starts one squash-and-back sequence (as a cannon shot or a
// trampoline hit does) while earlier ones still run: once the pool holds
// enough records, starting tweens allocates nothing either.
static void BM_SequencePerFrame(benchmark::State& state) {
    Engine::Runtime engine(BenchOptions());
    // A sequence lasts 0.2 s, or 12 frames, and a target comes round again after 64 frames. Its
    // earlier sequence is over by then, so no two of them scale the same transform.
    const std::vector<Engine::Transform*> transforms = MakeTransforms(64);
    std::size_t next = 0;
    // Shared by the warm-up and the measured loop; next is captured by reference, so the round of
    // targets goes on where the warm-up left it.
    const auto squash = [&] {
        Engine::Transform& target = *transforms[next++ % transforms.size()];
        Engine::Tweening::CreateSequence()
            .Append(Engine::Tweening::ScaleX(target, 0.8f, 0.1f))
            .Append(Engine::Tweening::ScaleX(target, 1.0f, 0.1f));
    };
    // 60 frames are five times the length of a sequence, so old ones end as fast as new ones start
    // before counting begins.
    for (int i = 0; i < 60; ++i) {  // pool and timelines at their steady size
        squash();
        engine.Tick(kFrame);
    }

    AllocationCounter::CountPerIteration(state, "allocs_per_frame", [&] {
        squash();
        engine.Tick(kFrame);
    });
}
BENCHMARK(BM_SequencePerFrame)->Unit(benchmark::kMicrosecond);

// The same transforms, curves, durations and back-and-forth loops, advanced by
// tweeny tweens (16 ms steps) whose values are written into the transforms.
static void BM_TweenyReference(benchmark::State& state) {
    Engine::Runtime engine(BenchOptions());
    const std::vector<Engine::Transform*> transforms = MakeTransforms(kTweens);
    using PositionTween = tweeny::tween<float, float, float>;
    std::vector<PositionTween> tweens;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        const Engine::Vector3 end = EndOf(i);
        // Float start values make the type match PositionTween. Tweeny takes whole milliseconds: a
        // duration of 1.25 s becomes 1250.
        PositionTween tween = tweeny::from(0.0f, 0.0f, 0.0f).to(end.x, end.y, end.z).during(
            static_cast<std::uint32_t>(DurationOf(i) * 1000));
        UseCurve(tween, CurveOf(i));
        tweens.push_back(std::move(tween));
    }
    // The signed integer type matters: tweeny reads an integer step as milliseconds and a float
    // step as a fraction of the whole tween.
    constexpr std::int32_t stepMilliseconds = 16;

    AllocationCounter::CountPerIteration(state, "allocs_per_frame", [&] {
        for (int i = 0; i < kTweens; ++i) {
            PositionTween& tween = tweens[i];
            const auto& [x, y, z] = tween.step(stepMilliseconds);
            transforms[i]->SetLocalPosition({x, y, z});
            // Tweeny stops at either end and does not turn by itself, so the direction is flipped
            // here. With 1000 ms, the 63rd step of 16 ms would reach 1008, is held at progress 1,
            // and the next step runs back to 0.984.
            if (tween.progress() >= 1.0f) tween.backward();
            if (tween.progress() <= 0.0f) tween.forward();
        }
        // The engine has no tweens of its own here, but its frame is ticked all the same, so both
        // benchmarks carry the cost of the rest of the frame.
        engine.Tick(kFrame);
    });
    // Set from the constant, since the engine's tween manager does not know these tweens.
    state.counters["tweens"] = kTweens;
}
BENCHMARK(BM_TweenyReference)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
