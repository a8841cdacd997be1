#pragma once

#include <string>
#include <vector>

#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Core/SceneObject.h"

namespace CoreTests {

// Every hook call of a Recorder, as "ObjectName.Hook".
std::vector<std::string>& Journal();

// Writes each lifecycle hook it receives to the journal.
class Recorder : public Engine::ScriptedComponent {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

protected:
    void Note(const std::string& hook) { Journal().push_back(sceneObject().name() + "." + hook); }
};

// Stand-ins for the injection framework's early components.
class EarlyRoot : public Recorder {};
class EarlyResolver : public Recorder {};

}  // namespace CoreTests
