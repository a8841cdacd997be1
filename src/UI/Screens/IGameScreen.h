#pragma once

#include "UI/Screens/ScreenEventSink.h"

namespace Kestrow::UI::Screens {

// A UI screen that can be opened and closed. Its events carry no data; the
// sender is the screen.
class IGameScreen {
public:
    virtual ~IGameScreen() = default;

    virtual bool IsOpened() const = 0;
    virtual void Open() = 0;
    virtual ScreenEventSink Opened() = 0;
    virtual void Close() = 0;
    virtual ScreenEventSink Closed() = 0;
    virtual void CloseImmediately() = 0;
    virtual ScreenEventSink ClosedImmediately() = 0;
};

}  // namespace Kestrow::UI::Screens
