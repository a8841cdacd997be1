#pragma once

#include "Core/UI/SettingSwitch.h"

namespace Core::UI {

// The settings menu's sound switch.
class SoundSwitch : public SettingSwitch {
private:
    bool IsOn() const override;
    void Flip() override;
};

}  // namespace Core::UI
