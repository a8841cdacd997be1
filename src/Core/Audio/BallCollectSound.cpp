/*
 * Plays a sound for each collected ball, its pitch moving from _minPitch to _maxPitch as the bin
 * nears the level's first required ball count. Winning the level silences it. Construct must
 * supply the bin and the manager before OnEnable, which uses both unchecked; a missing sound only
 * means silence.
 */
#include "Core/Audio/BallCollectSound.h"

#include <vector>

#include "Core/Audio/SoundPlayers/SoundRandom.h"
#include "Core/BallHandling/BallBin.h"
#include "Core/Levels/LevelConfig.h"
#include "Core/Levels/LevelManager.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Audio {

void BallCollectSound::Construct(BallHandling::BallBin* ballBin, Levels::LevelManager* levelManager,
                                 SoundPlayers::SoundRandom* sound) {
    _ballBin = ballBin;
    _levelManager = levelManager;
    _sound = sound;
}

void BallCollectSound::OnEnable() {
    _ballBin->BallCollected.Subscribe(this, &BallCollectSound::OnBallCollected);
    _levelManager->LevelWin.Subscribe(this, &BallCollectSound::OnLevelWin);
}

void BallCollectSound::OnDisable() {
    // The bin and the manager are checked separately, as either reference can be empty without the
    // other.
    if (_ballBin) _ballBin->BallCollected.Unsubscribe(this, &BallCollectSound::OnBallCollected);
    if (_levelManager) _levelManager->LevelWin.Unsubscribe(this, &BallCollectSound::OnLevelWin);
}

// Nothing here resets the flag, so balls that still drop in after the win make no sound.
void BallCollectSound::OnLevelWin() { _levelFinished = true; }

void BallCollectSound::OnBallCollected() {
    if (_levelFinished || !_sound) return;
    // The pitch is set before Play so that it applies to this ball's sound. With 5 of 20 balls it
    // lies a quarter of the way up the range.
    _sound->SetPitch(Engine::Mathf::Lerp(_minPitch, _maxPitch, Fullness()));
    _sound->Play();
}

float BallCollectSound::Fullness() const {
    const Levels::LevelConfig* config = _levelManager->LevelConfig();
    // Without a usable target the bin counts as full, which gives _maxPitch. The order matters:
    // null is ruled out before the list is read, and an empty list before its first entry, while
    // the last test prevents a division by zero.
    if (config == nullptr || config->MinBalls().empty() || config->MinBalls()[0] <= 0) return 1.0f;
    // The casts keep the fraction, which integer division would drop to 0 until the target is met.
    // Beyond the target, as with 25 of 20, the clamp holds the result at 1.
    return Engine::Mathf::Clamp01(static_cast<float>(_ballBin->BallsCollected()) /
                                  static_cast<float>(config->MinBalls()[0]));
}

}  // namespace Core::Audio

using Core::Audio::BallCollectSound;

ENGINE_REGISTER_TYPE(BallCollectSound, "Core.Audio.BallCollectSound")
    .Base<Engine::ScriptedComponent>()
    .Field("_minPitch", &BallCollectSound::_minPitch)
    .Field("_maxPitch", &BallCollectSound::_maxPitch)
    .Method("Construct", &BallCollectSound::Construct);
