#pragma once

#include <functional>
#include <variant>

#include "Engine/Core/Ref.h"
#include "Engine/Tweening/TweenValue.h"

namespace Engine::Tweening::detail {

// The getter and setter of a tween made with Tweening::To.
template <class T>
struct CustomAccess {
    std::function<T()> get;
    std::function<void(T)> set;
};

using AnyCustomAccess = std::variant<std::monostate, CustomAccess<float>, CustomAccess<Vector2>,
                                     CustomAccess<Vector3>, CustomAccess<Color>>;

// How a tween reaches its value. `begin` runs once, when the tween starts: it
// reads the start value and may keep in `origin` what `write` needs later
// (a start rotation). `write` sets a value on the target. Typed shortcuts use
// plain functions over `target`, so making one stores no closure.
struct Accessor {
    using Begin = void (*)(Accessor& accessor, TweenValue& start);
    using Write = void (*)(Accessor& accessor, const TweenValue& value);

    Ref<EngineObject> target;
    bool hasTarget = false;  // when set, an absent target ends the tween quietly
    Begin begin = nullptr;
    Write write = nullptr;
    TweenValue parameter;  // what the shortcut was given besides the target (an axis)
    TweenValue origin;
    AnyCustomAccess custom;

    // The target as the class the shortcut was made for; only while present.
    template <class T>
    T& As() const {
        return static_cast<T&>(*target);
    }
};

}  // namespace Engine::Tweening::detail
