/*
 * Lets a test observe what a screen tells its listeners, and in what order. Several listeners can
 * share one journal, where their entries interleave in call order; updates are counted separately.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/ScriptedComponent.h"
#include "UI/Screens/IScreenListener.h"

namespace UITests {

// A screen listener that writes "<name>.<notification>" into a shared
// journal and makes its screen wait while `awaited` is set.
class RecordingListener : public Engine::ScriptedComponent, public Kestrow::UI::Screens::IScreenListener {
public:
    // Not owned: the test keeps the vector alive while notifications can arrive. Null turns
    // recording off, but updates are still counted.
    std::vector<std::string>* journal = nullptr;
    bool awaited = false;
    int updates = 0;
    float lastDeltaTime = 0;

    bool ShouldBeAwaited() override { return awaited; }
    // Kept out of the journal, so the number of frames run does not change its contents.
    void OnUpdate(Kestrow::UI::Screens::IGameScreen&, float deltaTime) override {
        ++updates;
        lastDeltaTime = deltaTime;
    }
    void OnOpened(Kestrow::UI::Screens::IGameScreen&) override { Write("OnOpened"); }
    void OnClosed(Kestrow::UI::Screens::IGameScreen&) override { Write("OnClosed"); }
    void OnClosedImmediately(Kestrow::UI::Screens::IGameScreen&) override { Write("OnClosedImmediately"); }

private:
    void Write(const std::string& notification) {
        if (journal != nullptr) journal->push_back(sceneObject().name() + "." + notification);
    }
};

}  // namespace UITests
