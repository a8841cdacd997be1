#pragma once

#include <vector>

#include "Engine/Core/Subsystem.h"
#include "Engine/Input/PointerQueue.h"

namespace Engine {

class EventSystem;
class Runtime;

// The input phase of the frame for the UI: takes the waiting pointer samples
// and hands them to the current event system (dropped when there is none).
class UIInputDispatch : public Subsystem {
public:
    explicit UIInputDispatch(Runtime& runtime);

    void Enable(EventSystem& system);
    void Disable(EventSystem& system);
    EventSystem* current() const { return systems_.empty() ? nullptr : systems_.back(); }

    void DispatchInput() override;

private:
    PointerQueue& queue_;
    std::vector<EventSystem*> systems_;
    std::vector<PointerSample> taken_;
};

}  // namespace Engine
