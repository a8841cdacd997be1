/*
 * Declares the types and file helpers that the content tests work with. The components and the
 * asset carry fields of many kinds, and some count or flag the engine's calls, so that a test can
 * tell whether a hook or method ran. The matching registrations are in the source file, and a new
 * field needs an entry there before it can be reached by name. ContentFolder owns a directory on
 * disk for as long as the object lives.
 */
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Core/TemplateRef.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Reflection/Reflect.h"
#include "Engine/UI/UIEvent.h"

// Types the content tests read from JSON.
namespace ContentTests {

enum class Mood { Calm, Angry, Sleepy };

struct PinPair {
    Engine::Ref<Engine::Transform> Pin0;
    Engine::Ref<Engine::Transform> Pin1;
    int weight = 0;
};

class Probe : public Engine::ScriptedComponent {
public:
    // Leaves a trace that the component woke, beside restarts, which counts calls of Restart.
    void Awake() override { awakened = true; }
    void Restart() { ++restarts; }

    int value = 0;
    Engine::Ref<Probe> other;
    bool awakened = false;
    int restarts = 0;
};

// At most one per object.
class Solo : public Engine::ScriptedComponent {};

class Tuning : public Engine::ConfigurationAsset {
public:
    void OnValidate() override {
        // Counted before the check, so a rejected value counts as a validation too: a speed of -1
        // raises the count and then throws, while 0 passes.
        ++validations;
        if (speed < 0) throw std::invalid_argument("the speed must not be negative");
    }

    float speed = 1;
    int count = 0;
    // Refers to the same type, so tunings can form chains.
    Engine::Ref<Tuning> next;
    Engine::TemplateRef<Probe> spawn;
    int validations = 0;
};

// One field of every kind content can set.
class Everything : public Engine::ScriptedComponent {
public:
    // Does nothing; it is there to be registered as a method with one int parameter.
    void Take(int) {}

    bool flag = false;
    int count = 0;
    float ratio = 0;
    std::string label;
    Mood mood = Mood::Calm;
    Engine::Vector2 v2;
    Engine::Vector3 v3;
    Engine::Vector4 v4;
    Engine::Quaternion turn;
    Engine::Color tint;
    Engine::Color32 tint32;
    Engine::Rect area;
    Engine::Ref<Probe> probe;
    Engine::Ref<Engine::SceneObject> object;
    Engine::Ref<Engine::Transform> spot;
    Engine::Ref<Tuning> tuning;
    Engine::Ref<Engine::ObjectTemplate> prefab;
    Engine::TemplateRef<Probe> spawn;
    PinPair pair;
    std::vector<int> numbers;
    std::vector<PinPair> pairs;
    std::vector<std::string> names;
    std::vector<Engine::Ref<Probe>> probes;
    Engine::UI::Event clicked;

private:
    ENGINE_REFLECT(Everything)
    void Hidden() {}
};

// The content folder under tests/Engine/Content/fixtures.
std::filesystem::path FixturesFolder();

// A temporary content folder, removed afterwards.
class ContentFolder {
public:
    ContentFolder();
    ~ContentFolder();
    // Not copyable, since two owners would both remove the same directory, the first while the
    // other still used it.
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    void Write(const std::string& path, const std::string& text) const;

private:
    std::filesystem::path root_;
};

// Returns the bytes unchanged and throws std::runtime_error when the file cannot be opened.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace ContentTests
