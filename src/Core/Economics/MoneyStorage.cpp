#include "Core/Economics/MoneyStorage.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Economics {

int MoneyStorage::Value() const { return Engine::Current().storedSettings().GetInt(MoneyValueKey, 0); }

void MoneyStorage::SetValue(int value) {
    Engine::Current().storedSettings().SetInt(MoneyValueKey, value);
    ValueChanged.Raise();
}

bool MoneyStorage::TrySpend(int amount) {
    if (Value() < amount) return false;
    SetValue(Value() - amount);
    return true;
}

void MoneyStorage::Add(int amount) { SetValue(Value() + amount); }

}  // namespace Core::Economics

ENGINE_REGISTER_TYPE(Core::Economics::MoneyStorage, "Core.Economics.MoneyStorage")
    .Base<Engine::ScriptedComponent>()
    .Method("TrySpend", &Core::Economics::MoneyStorage::TrySpend)
    .Method("Add", &Core::Economics::MoneyStorage::Add);
