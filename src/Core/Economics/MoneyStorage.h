#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/ScriptedComponent.h"

namespace Core::Economics {

// The player's money balance, kept in stored settings: every read goes to the
// store and every write straight back, so the balance survives restarts.
class MoneyStorage : public Engine::ScriptedComponent {
public:
    static constexpr const char* MoneyValueKey = "MoneyValue";

    // Raised after every write of the balance, also when it does not change.
    Engine::Event<> ValueChanged;

    // The stored balance in whole coins, 0 when absent.
    int Value() const;
    // Spends `amount` when the balance covers it; otherwise changes nothing.
    bool TrySpend(int amount);
    // Adds `amount`; a balance that would pass the limits of int stops there.
    void Add(int amount);

private:
    void SetValue(int value);
};

}  // namespace Core::Economics
