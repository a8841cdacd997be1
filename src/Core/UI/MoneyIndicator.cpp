/*
 * Mirrors the value of the money storage in a text, by event and not by polling; Construct must
 * set the storage before OnEnable subscribes to it.
 */
#include "Core/UI/MoneyIndicator.h"

#include <string>

#include "Core/Economics/MoneyStorage.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

void MoneyIndicator::Construct(Economics::MoneyStorage* moneyStorage) { _moneyStorage = moneyStorage; }

void MoneyIndicator::OnEnable() {
    _moneyStorage->ValueChanged.Subscribe(this, &MoneyIndicator::Refresh);
    // Changes made while disabled raised no refresh here, so the text is brought up to date on
    // each enabling.
    Refresh();
}

void MoneyIndicator::OnDisable() {
    if (_moneyStorage) _moneyStorage->ValueChanged.Unsubscribe(this, &MoneyIndicator::Refresh);
}

void MoneyIndicator::Refresh() { _tmpText->SetText(std::to_string(_moneyStorage->Value())); }

}  // namespace Core::UI

using Core::UI::MoneyIndicator;

ENGINE_REGISTER_TYPE(MoneyIndicator, "Core.UI.MoneyIndicator")
    .Base<Engine::ScriptedComponent>()
    .Field("_tmpText", &MoneyIndicator::_tmpText)
    .Method("Construct", &MoneyIndicator::Construct);
