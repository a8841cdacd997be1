#pragma once

#include <algorithm>

#include "Easing/EaseExtensions.h"
#include "Engine/Math/Mathf.h"
#include "UI/Animations/Tweeners/IScreenTweener.h"
#include "UI/Animations/Tweeners/TweenStateData.h"

namespace Kestrow::UI::Animations::Tweeners {

// A tweener of a value of type T. Open and Close restart the movement from
// wherever the property stands, so a movement reversed halfway continues
// smoothly. The property keeps its value during the delay; the frame that
// ends the movement writes the value for the end of the curve. Allocates
// nothing once made.
template <class T>
class ScreenTweener : public IScreenTweener {
public:
    TweenStateData<T> OpenData;
    TweenStateData<T> CloseData;

    // A movement is in progress.
    bool IsActive() const { return _isActive; }

    void Open() override { Start(OpenData); }
    void Close() override { Start(CloseData); }

    void CloseImmediately() override {
        _isActive = false;
        SetCurrentState(CloseData.State);
    }

    void Update(float deltaTime) override {
        if (!_isActive) return;
        _currentTime += deltaTime;
        UpdateState();
        if (_currentTime >= _currentDuration + _currentDelay) _isActive = false;
    }

protected:
    ScreenTweener(T openState, T closedState) : OpenData(openState), CloseData(closedState) {}

    // The animated property itself.
    virtual T CurrentState() const = 0;
    virtual void SetCurrentState(const T& state) = 0;
    virtual T InterpolateValuesUnclamped(const T& value1, const T& value2, float t) const = 0;

private:
    void Start(const TweenStateData<T>& data) {
        _isActive = true;
        _currentTime = 0;
        _currentDelay = data.Delay;
        _currentDuration = data.Duration;
        _currentEase = data.Ease;
        _currentOvershoot = data.Overshoot;
        _toState = data.State;
        _fromState = CurrentState();
    }

    void UpdateState() {
        if (_currentTime < _currentDelay) return;
        const float t = Engine::Mathf::Approximately(_currentDuration, 0)
                            ? 1.0f
                            : std::clamp((_currentTime - _currentDelay) / _currentDuration, 0.0f, 1.0f);
        SetCurrentState(InterpolateValuesUnclamped(
            _fromState, _toState, Easing::EaseExtensions::GetValue(_currentEase, t, _currentOvershoot)));
    }

    bool _isActive = false;
    T _fromState{};
    T _toState{};
    float _currentDelay = 0;
    float _currentTime = 0;
    float _currentDuration = 0;
    Easing::Ease _currentEase = Easing::Ease::Linear;
    float _currentOvershoot = 0;
};

}  // namespace Kestrow::UI::Animations::Tweeners
