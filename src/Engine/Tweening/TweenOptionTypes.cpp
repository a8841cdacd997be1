/*
 * Registers the easing curves and the loop types with the reflection system, pairing enumerators
 * with the strings that stand for them in content.
 */
#include "Easing/Ease.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/LoopType.h"

// Content names tween options by these names: "ease": "OutBack", "loopType": "Yoyo".
namespace {
using Kestrow::Easing::Ease;
using Engine::Tweening::LoopType;
}  // namespace

// The strings are separate from the enumerators: renaming an enumerator leaves content untouched
// as long as its string stays, while changing a string breaks content that uses it. A new curve
// needs its own entry here to be known by name.
ENGINE_REGISTER_TYPE(Ease, "Kestrow.Easing.Ease")
    .Value("Linear", Ease::Linear)
    .Value("InSine", Ease::InSine)
    .Value("OutSine", Ease::OutSine)
    .Value("InOutSine", Ease::InOutSine)
    .Value("InQuad", Ease::InQuad)
    .Value("OutQuad", Ease::OutQuad)
    .Value("InOutQuad", Ease::InOutQuad)
    .Value("InCubic", Ease::InCubic)
    .Value("OutCubic", Ease::OutCubic)
    .Value("InOutCubic", Ease::InOutCubic)
    .Value("InQuart", Ease::InQuart)
    .Value("OutQuart", Ease::OutQuart)
    .Value("InOutQuart", Ease::InOutQuart)
    .Value("InQuint", Ease::InQuint)
    .Value("OutQuint", Ease::OutQuint)
    .Value("InOutQuint", Ease::InOutQuint)
    .Value("InExpo", Ease::InExpo)
    .Value("OutExpo", Ease::OutExpo)
    .Value("InOutExpo", Ease::InOutExpo)
    .Value("InCirc", Ease::InCirc)
    .Value("OutCirc", Ease::OutCirc)
    .Value("InOutCirc", Ease::InOutCirc)
    .Value("InBack", Ease::InBack)
    .Value("OutBack", Ease::OutBack)
    .Value("InOutBack", Ease::InOutBack)
    .Value("InElastic", Ease::InElastic)
    .Value("OutElastic", Ease::OutElastic)
    .Value("InOutElastic", Ease::InOutElastic)
    .Value("InBounce", Ease::InBounce)
    .Value("OutBounce", Ease::OutBounce)
    .Value("InOutBounce", Ease::InOutBounce);

// Yoyo plays odd loops backward, counting from 0: of three loops, the second runs from end to
// start. Restart plays each loop forward.
ENGINE_REGISTER_TYPE(LoopType, "Engine.Tweening.LoopType")
    .Value("Restart", LoopType::Restart)
    .Value("Yoyo", LoopType::Yoyo);
