/*
 * Listens to the level's bin and, after a collected ball, reads the star count from the level
 * manager. When that count is whole and above the number of stars already sounded, HighlightStar
 * plays the next sound in the list.
 */
#include "Core/Audio/GameplayStarSound.h"

#include <cmath>

#include "Core/Audio/SoundPlayers/SoundOneShot.h"
#include "Core/BallHandling/BallBin.h"
#include "Core/Levels/LevelManager.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Audio {

void GameplayStarSound::Construct(Levels::LevelManager* levelManager) { _levelManager = levelManager; }

void GameplayStarSound::Awake() {
    _ballBin = _levelManager->BallBin();
    // Subscribed from Awake until OnDestroy, so disabling the component does not end the
    // subscription.
    if (_ballBin) _ballBin->BallCollected.Subscribe(this, &GameplayStarSound::OnBallCollected);
}

void GameplayStarSound::OnDestroy() {
    if (_ballBin) _ballBin->BallCollected.Unsubscribe(this, &GameplayStarSound::OnBallCollected);
}

void GameplayStarSound::OnBallCollected() {
    const float stars = _levelManager->GetRuntimeStarCount();
    if (stars <= 0.0f) return;
    const int completed = static_cast<int>(std::ceil(stars));
    // Rounding up and cutting off agree only for a whole count: 1.5 gives 2 and 1 and returns, 2.0
    // gives 2 twice and goes on.
    if (completed != static_cast<int>(stars) || completed <= 0) return;
    // The star count stays whole once the last threshold is passed; only a
    // newly completed star is highlighted.
    if (!_starsMaxReached && completed > _starsHighlighted) HighlightStar();
    if (completed == _starCount) _starsMaxReached = true;
}

void GameplayStarSound::HighlightStar() {
    if (_starsHighlighted >= _starCount) return;
    const auto index = static_cast<std::size_t>(_starsHighlighted);
    // A missing sound is skipped but the counter still advances, so later stars keep their own
    // entries.
    if (index < _sounds.size() && _sounds[index]) _sounds[index]->Play();
    ++_starsHighlighted;
}

}  // namespace Core::Audio

using Core::Audio::GameplayStarSound;

ENGINE_REGISTER_TYPE(GameplayStarSound, "Core.Audio.GameplayStarSound")
    .Base<Engine::ScriptedComponent>()
    .Field("_sounds", &GameplayStarSound::_sounds)
    .Field("_starCount", &GameplayStarSound::_starCount)
    .Method("Construct", &GameplayStarSound::Construct);
