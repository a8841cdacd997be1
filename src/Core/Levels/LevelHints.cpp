/*
 * Shows hints as outlines between two pins and keeps the stored stock of hints. ShowNextHint and
 * ShowHintByIndex both end in ShowHint, which draws the outline and charges the stock on a hint's
 * first showing. Stock changes go through SetAvailableHints, which writes before raising
 * HintCountChanged. Construct must supply the camera, money storage and level manager first.
 */
#include "Core/Levels/LevelHints.h"

#include "Core/Economics/MoneyStorage.h"
#include "Core/Levels/HintsConfig.h"
#include "Core/Levels/LevelManager.h"
#include "Core/Rubber/Pin.h"
#include "Core/UI/HintDottedOutline.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Camera.h"

namespace Core::Levels {

void LevelHints::Construct(Engine::Camera* camera, Economics::MoneyStorage* moneyStorage, LevelManager* levelManager) {
    _camera = camera;
    _moneyStorage = moneyStorage;
    _levelManager = levelManager;
}

int LevelHints::AvailableHints() const { return Engine::Current().storedSettings().GetInt(AvailableHintsKey, 0); }

void LevelHints::SetAvailableHints(int value) {
    Engine::Current().storedSettings().SetInt(AvailableHintsKey, value);
    HintCountChanged.Raise();
}

// A hint is useful while its first pin does not report a connection to the second.
bool LevelHints::IsUseful(const Hint& hint) { return !hint.pin0->HasConnected(hint.pin1.get()); }

void LevelHints::ShowNextHint() {
    while (_nextHintIndex < static_cast<int>(_hints.size())) {
        // The index advances before the usefulness test, so a skipped hint is passed over for
        // good, even if its band is removed later.
        Hint& hint = _hints[static_cast<std::size_t>(_nextHintIndex++)];
        if (!_showUseless && !IsUseful(hint)) continue;
        ShowHint(hint);
        return;
    }
}

void LevelHints::ShowHintByIndex(int index) {
    if (index < static_cast<int>(_hints.size())) ShowHint(_hints[static_cast<std::size_t>(index)]);
}

void LevelHints::ShowHint(Hint& hint) {
    Engine::SceneObject& outline = Engine::Instantiate(_hintDottedOutline.Template(), _levelManager->HintsParentTransform());
    // The pins' screen positions are taken once, at the moment of showing.
    outline.GetComponent<UI::HintDottedOutline>()->PlaceOutlineBetween(
        _camera->WorldToScreenPoint(hint.pin0->transform().position()),
        _camera->WorldToScreenPoint(hint.pin1->transform().position()));
    // Only the first showing costs a hint; Unlocked makes repeats free.
    if (!hint.Unlocked) {
        hint.Unlocked = true;
        SetAvailableHints(AvailableHints() - 1);
    }
    HintShown.Raise();
}

bool LevelHints::BuyHints(int amount) {
    // The payment comes first, so a refusal leaves the stock alone and raises no event. At a price
    // of 50, three hints need 150 coins.
    if (!_moneyStorage->TrySpend(amount * _hintsConfig->Price())) return false;
    // Listeners of this event still read the old stock; HintCountChanged follows once the new one
    // is stored.
    HintPurchased.Raise();
    SetAvailableHints(AvailableHints() + amount);
    return true;
}

void LevelHints::SetHints(int amount) {
    // Raised here as well, although no money is spent.
    HintPurchased.Raise();
    SetAvailableHints(amount);
}

// The new entry has no pins yet; both must be set before it is shown, since ShowHint reads their
// positions.
void LevelHints::AddHint() { _hints.push_back(Hint{}); }

void LevelHints::ClearHints() { _hints.clear(); }

}  // namespace Core::Levels

using Core::Levels::LevelHints;

ENGINE_REGISTER_TYPE(LevelHints::Hint, "Core.Levels.LevelHints.Hint")
    .Field("pin0", &LevelHints::Hint::pin0)
    .Field("pin1", &LevelHints::Hint::pin1)
    .Field("Unlocked", &LevelHints::Hint::Unlocked);

ENGINE_REGISTER_TYPE(LevelHints, "Core.Levels.LevelHints")
    .Base<Engine::ScriptedComponent>()
    .Field("_hints", &LevelHints::_hints)
    .Field("_hintDottedOutline", &LevelHints::_hintDottedOutline)
    .Field("_hintsConfig", &LevelHints::_hintsConfig)
    .Field("_showUseless", &LevelHints::_showUseless)
    .Method("Construct", &LevelHints::Construct)
    .Method("ShowNextHint", &LevelHints::ShowNextHint)
    .Method("ShowHintByIndex", &LevelHints::ShowHintByIndex)
    .Method("SetHints", &LevelHints::SetHints);
