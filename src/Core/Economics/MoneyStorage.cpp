/*
 * Keeps the balance in stored settings and announces its changes. TrySpend and Add both read the
 * current value, compute a saturated sum and pass it to SetValue, which writes first and raises
 * ValueChanged afterwards, so listeners read the new balance.
 */
#include "Core/Economics/MoneyStorage.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Economics {

namespace {

// a + b, held to the range of int instead of wrapping around.
int SaturatingSum(int a, long long b) {
    // The addition is done in long long: 2147483647 + 5 is formed exactly, then clamped back to
    // 2147483647.
    const long long sum = a + b;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int MoneyStorage::Value() const { return Engine::Current().storedSettings().GetInt(MoneyValueKey, 0); }

void MoneyStorage::SetValue(int value) {
    Engine::Current().storedSettings().SetInt(MoneyValueKey, value);
    ValueChanged.Raise();
}

bool MoneyStorage::TrySpend(int amount) {
    if (Value() < amount) return false;
    // Widened before negation, because the negated minimum int does not fit in int.
    SetValue(SaturatingSum(Value(), -static_cast<long long>(amount)));
    return true;
}

void MoneyStorage::Add(int amount) { SetValue(SaturatingSum(Value(), amount)); }

}  // namespace Core::Economics

ENGINE_REGISTER_TYPE(Core::Economics::MoneyStorage, "Core.Economics.MoneyStorage")
    .Base<Engine::ScriptedComponent>()
    .Method("TrySpend", &Core::Economics::MoneyStorage::TrySpend)
    .Method("Add", &Core::Economics::MoneyStorage::Add);
