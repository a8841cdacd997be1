/*
 * Shows the bin's fill ratio as a water height by animating a shader parameter. The current level
 * is not stored in a field: the material holds it, and the tween reads and writes it through
 * WaterLevel and SetWaterLevel.
 */
#include "Core/BallBinWaterLevel.h"

#include "Core/BallHandling/BallBin.h"
#include "Core/Levels/LevelConfig.h"
#include "Core/Levels/LevelManager.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Tweening/Tweening.h"

namespace {
// The water shader's fill parameter, looked up once.
int FillAmount() {
    static const int id = Engine::Material::PropertyToId("_FillAmount");
    return id;
}
}  // namespace

void BallBinWaterLevel::Construct(Core::BallHandling::BallBin* ballBin, Core::Levels::LevelManager* levelManager) {
    _ballBin = ballBin;
    _levelManager = levelManager;
}

float BallBinWaterLevel::WaterLevel() const {
    // Inverse of the mapping in SetWaterLevel: with the default limits 1.0 and -0.6, a parameter
    // of 0.2 reads as level 0.5.
    return Engine::Mathf::InverseLerp(_minWaterLevel, _maxWaterLevel, _binRenderer->material().GetFloat(FillAmount()));
}

void BallBinWaterLevel::SetWaterLevel(float level) {
    // By default the minimum is the larger number, so rising water lowers the parameter: level
    // 0.25 gives 0.6.
    _binRenderer->material().SetFloat(FillAmount(), Engine::Mathf::Lerp(_minWaterLevel, _maxWaterLevel, level));
}

void BallBinWaterLevel::Awake() { SetWaterLevel(0.0f); }

void BallBinWaterLevel::OnEnable() { _ballBin->BallCollected.Subscribe(this, &BallBinWaterLevel::OnBallCollected); }

void BallBinWaterLevel::OnDisable() {
    if (_ballBin) _ballBin->BallCollected.Unsubscribe(this, &BallBinWaterLevel::OnBallCollected);
}

void BallBinWaterLevel::OnBallCollected() {
    // Stops a fill still under way, so two tweens never write the level at once and the new one
    // continues from the height reached.
    Engine::Tweening::Kill(this);
    // The casts prevent integer division: 5 balls of 20 needed give 0.25, not 0. MinBalls needs a
    // first entry above 0.
    const float target = static_cast<float>(_ballBin->BallsCollected()) /
                         static_cast<float>(_levelManager->LevelConfig()->MinBalls()[0]);
    Engine::Tweening::To<float>([this] { return WaterLevel(); }, [this](float level) { SetWaterLevel(level); },
                                target, _fillduration)
        .SetId(this)
        .SetLink(sceneObject());
}

ENGINE_REGISTER_TYPE(BallBinWaterLevel, "BallBinWaterLevel")
    .Base<Engine::ScriptedComponent>()
    .Field("_binRenderer", &BallBinWaterLevel::_binRenderer)
    .Field("_maxWaterLevel", &BallBinWaterLevel::_maxWaterLevel)
    .Field("_minWaterLevel", &BallBinWaterLevel::_minWaterLevel)
    .Field("_fillduration", &BallBinWaterLevel::_fillduration)
    .Method("Construct", &BallBinWaterLevel::Construct);
