#pragma once

#include "Engine/Reflection/Reflect.h"
#include "FSA/Components/FsaComponent.h"
#include "FSA/Components/Easy/EasyStateBase.h"
#include "FSA/Components/Easy/EasyTrigger.h"

namespace Kestrow::FSA::Components::Easy {

// The scene-configured automaton: starts in its authored initial state and
// moves along the transitions its EasyState components list. At most one per
// scene object.
class EasyFsa : public FsaComponent<const EasyTrigger*, EasyStateBase> {
public:
    // Runs the automaton when `_runOnStart` is set; without an initial state
    // it reports an error and stays stopped.
    void Start() override;

private:
    ENGINE_REFLECT(EasyFsa)
    bool _runOnStart = true;
};

}  // namespace Kestrow::FSA::Components::Easy
