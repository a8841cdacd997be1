#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Core/TemplateRef.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Camera;
}

namespace Core::Economics {
class MoneyStorage;
}

namespace Core::Rubber {
class Pin;
}

namespace Core::UI {
class HintDottedOutline;
}

namespace Core::Levels {

class HintsConfig;
class LevelManager;

// A level's hints: pin pairs where bands belong, shown one at a time as a
// dotted outline, each paid with one hint from the stored stock.
class LevelHints : public Engine::ScriptedComponent {
public:
    static constexpr const char* AvailableHintsKey = "AvailableHints";

    struct Hint {
        Engine::Ref<Rubber::Pin> pin0;
        Engine::Ref<Rubber::Pin> pin1;
        // Shown without using up the stock.
        bool Unlocked = false;
    };

    Engine::Event<> HintPurchased;
    Engine::Event<> HintCountChanged;
    Engine::Event<> HintShown;

    void Construct(Engine::Camera* camera, Economics::MoneyStorage* moneyStorage, LevelManager* levelManager);

    // The stored stock, 0 when absent.
    int AvailableHints() const;
    const std::vector<Hint>& Hints() const { return _hints; }

    // Shows the next hint in list order (skipping useless ones when asked);
    // nothing once the list is exhausted.
    void ShowNextHint();
    // Shows the hint at `index` when there is one; the next hint stays.
    void ShowHintByIndex(int index);
    // Buys `amount` hints with money; false, changing nothing, when the
    // balance does not cover them.
    bool BuyHints(int amount);
    // Sets the stock to `amount` (not added).
    void SetHints(int amount);
    void AddHint();
    void ClearHints();

private:
    ENGINE_REFLECT(LevelHints)
    void SetAvailableHints(int value);
    void ShowHint(Hint& hint);
    static bool IsUseful(const Hint& hint);

    std::vector<Hint> _hints;
    Engine::TemplateRef<UI::HintDottedOutline> _hintDottedOutline;
    Engine::Ref<HintsConfig> _hintsConfig;
    bool _showUseless = true;
    int _nextHintIndex = 0;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Economics::MoneyStorage> _moneyStorage;
    Engine::Ref<LevelManager> _levelManager;
};

}  // namespace Core::Levels
