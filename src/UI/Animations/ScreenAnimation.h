#pragma once

#include <memory>
#include <optional>

#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "UI/Animations/Tweeners/ScreenTweener.h"
#include "UI/Animations/Tweeners/TweenData.h"
#include "UI/Screens/IScreenListener.h"

namespace Kestrow::UI::Animations {

// A listener of a screen that moves one property between an open and a
// closed value, and makes a closing screen wait while it moves. Values are
// authored as TAuthoredValue and moved as TValue. The tweener is made on
// first use (usually the screen's creation step); with _openToInitialState
// the open value is the property's value at that moment.
template <class TAuthoredValue, class TValue>
class ScreenAnimation : public Engine::ScriptedComponent, public Screens::IScreenListener {
public:
    bool ShouldBeAwaited() override { return Tweener().IsActive(); }
    void OnUpdate(Screens::IGameScreen&, float deltaTime) override { Tweener().Update(deltaTime); }
    void OnOpened(Screens::IGameScreen&) override { Tweener().Open(); }
    void OnClosed(Screens::IGameScreen&) override { Tweener().Close(); }
    void OnClosedImmediately(Screens::IGameScreen&) override { Tweener().CloseImmediately(); }

protected:
    ScreenAnimation() = default;

    // A tweener of the property; without an open value it takes the
    // property's present value.
    virtual std::unique_ptr<Tweeners::ScreenTweener<TValue>> CreateTweener(std::optional<TAuthoredValue> openState,
                                                                           const TAuthoredValue& closedState) = 0;

private:
    ENGINE_REFLECT(ScreenAnimation)

    Tweeners::ScreenTweener<TValue>& Tweener() {
        if (!_tweener) ConstructTweener();
        return *_tweener;
    }

    void ConstructTweener() {
        std::optional<TAuthoredValue> openState;
        if (!_openToInitialState) openState = _openState;
        std::unique_ptr<Tweeners::ScreenTweener<TValue>> tweener = CreateTweener(openState, _closedState);
        _openData.CopyTo(tweener->OpenData);
        _closeData.CopyTo(tweener->CloseData);
        _tweener = std::move(tweener);
    }

    Tweeners::TweenData _openData;
    bool _openToInitialState = true;
    TAuthoredValue _openState{};
    Tweeners::TweenData _closeData;
    TAuthoredValue _closedState{};
    std::unique_ptr<Tweeners::ScreenTweener<TValue>> _tweener;
};

}  // namespace Kestrow::UI::Animations
