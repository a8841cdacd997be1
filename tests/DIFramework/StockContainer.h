#pragma once

#include <vector>

#include "DIFramework/IDependencyContainer.h"
#include "Engine/Core/ScriptedComponent.h"

namespace DITests {

// A sub-container for root containers in tests: it provides a fixed list of
// objects and counts the lookups that reach it.
class StockContainer : public Engine::ScriptedComponent, public Kestrow::DIFramework::IDependencyContainer {
public:
    bool TryResolve(const Engine::Type& type, Engine::Object*& dependency) override;
    bool CanBeResolvedSafe(const Engine::Type& type) override;
    void GetAllRegisteredObjects(std::vector<Engine::Object*>& found) override;

    std::vector<Engine::Object*> objects;
    int lookups = 0;
    int safeChecks = 0;

private:
    Engine::Object* Find(const Engine::Type& type) const;
};

// A live object named `name` carrying a root container whose only
// sub-container provides `objects`.
StockContainer& MakeStockedRoot(const std::string& name, std::vector<Engine::Object*> objects);

}  // namespace DITests
