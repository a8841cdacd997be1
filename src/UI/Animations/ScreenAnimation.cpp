/*
 * Registers three instantiations of the screen animation template for reflection, each under its
 * own name and with the same five authored fields. A field added to the template has to be added
 * to all three lists, and a further instantiation needs a registration of its own.
 */
#include "UI/Animations/ScreenAnimation.h"

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace {
using FloatAnimation = Kestrow::UI::Animations::ScreenAnimation<float, float>;
using Vector3Animation = Kestrow::UI::Animations::ScreenAnimation<Engine::Vector3, Engine::Vector3>;
using RotationAnimation = Kestrow::UI::Animations::ScreenAnimation<Engine::Vector3, Engine::Quaternion>;
}  // namespace

// The aliases keep the comma between the template arguments out of the macro call, where it would
// split the type into two arguments.
ENGINE_REGISTER_TYPE(FloatAnimation, "Kestrow.UI.Animations.ScreenAnimation<float,float>")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::UI::Screens::IScreenListener>()
    .Field("_openData", &FloatAnimation::_openData)
    .Field("_openToInitialState", &FloatAnimation::_openToInitialState)
    .Field("_openState", &FloatAnimation::_openState)
    .Field("_closeData", &FloatAnimation::_closeData)
    .Field("_closedState", &FloatAnimation::_closedState);
// _openState has an effect only when _openToInitialState is off. The fields are read once, when
// the tweener is made, so later changes to them do not reach it.
ENGINE_REGISTER_TYPE(Vector3Animation, "Kestrow.UI.Animations.ScreenAnimation<Vector3,Vector3>")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::UI::Screens::IScreenListener>()
    .Field("_openData", &Vector3Animation::_openData)
    .Field("_openToInitialState", &Vector3Animation::_openToInitialState)
    .Field("_openState", &Vector3Animation::_openState)
    .Field("_closeData", &Vector3Animation::_closeData)
    .Field("_closedState", &Vector3Animation::_closedState);
// Rotations are authored as Vector3 but moved as Quaternion, so a subclass's CreateTweener has to
// convert both end values.
ENGINE_REGISTER_TYPE(RotationAnimation, "Kestrow.UI.Animations.ScreenAnimation<Vector3,Quaternion>")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::UI::Screens::IScreenListener>()
    .Field("_openData", &RotationAnimation::_openData)
    .Field("_openToInitialState", &RotationAnimation::_openToInitialState)
    .Field("_openState", &RotationAnimation::_openState)
    .Field("_closeData", &RotationAnimation::_closeData)
    .Field("_closedState", &RotationAnimation::_closedState);
