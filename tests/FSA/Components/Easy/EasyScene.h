#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/Type.h"
#include "FSA/Components/Easy/EasyFsa.h"
#include "FSA/Components/Easy/EasyState.h"
#include "FSA/Components/Easy/EasyTrigger.h"
#include "Support/EngineTest.h"

namespace FsaTests {

// Sets a registered field by name, as content does.
template <class V>
void SetField(Engine::Object& object, std::string_view name, const V& value) {
    const Engine::FieldInfo* field = object.GetType().FindField(name);
    if (field == nullptr) throw std::logic_error("no field " + std::string(name));
    field->Set<V>(object, value);
}

template <class V>
V GetField(const Engine::Object& object, std::string_view name) {
    const Engine::FieldInfo* field = object.GetType().FindField(name);
    if (field == nullptr) throw std::logic_error("no field " + std::string(name));
    return field->Get<V>(object);
}

// An automaton authored in a scene template, as content describes one: a root
// object "FSA" with an EasyFsa and one child object per state. Build()
// instantiates it; Live() finds the live copy of an authored object.
class EasySceneTest : public EngineTest {
protected:
    using EasyFsa = Kestrow::FSA::Components::Easy::EasyFsa;
    using EasyState = Kestrow::FSA::Components::Easy::EasyState;
    using EasyStateBase = Kestrow::FSA::Components::Easy::EasyStateBase;
    using EasyTrigger = Kestrow::FSA::Components::Easy::EasyTrigger;

    EasySceneTest() : scene_(engine().CreateAsset<Engine::ObjectTemplate>("Scene")), root_(scene_.CreateRoot("FSA")) {
        fsa_ = &root_.AddComponent<EasyFsa>();
    }

    EasyTrigger& MakeTrigger(std::string name) { return engine().CreateAsset<EasyTrigger>(std::move(name)); }

    template <class S = EasyState>
    S& AddState(std::string name, bool terminal = false, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject& object = (parent ? *parent : root_).CreateChild(std::move(name));
        S& state = object.AddComponent<S>();
        SetField(state, "_isTerminal", terminal);
        return state;
    }

    static void AddTransition(EasyState& from, EasyTrigger* trigger, EasyStateBase* to) {
        auto transitions = GetField<std::vector<EasyState::Transition>>(from, "_transitions");
        transitions.push_back({trigger, to});
        SetField(from, "_transitions", transitions);
    }

    void SetInitial(EasyStateBase& state) { SetField(*fsa_, "_initialState", Engine::Ref<EasyStateBase>(&state)); }

    // The authored automaton object; add components to it before Build().
    Engine::SceneObject& authoredRoot() { return root_; }
    EasyFsa& authoredFsa() { return *fsa_; }

    EasyFsa& Build() {
        live_ = Engine::InstantiateAll(scene_).front();
        return *live_->GetComponent<EasyFsa>();
    }

    // The live copy of an authored component: the same type on the object at
    // the same path below the root.
    template <class C>
    C& Live(const C& authored) {
        std::string path;
        for (const Engine::Transform* at = &authored.transform(); at->parent() != nullptr; at = at->parent()) {
            path = path.empty() ? at->sceneObject().name() : at->sceneObject().name() + "/" + path;
        }
        Engine::Transform* found = path.empty() ? &live_->transform() : live_->transform().Find(path);
        if (found == nullptr) throw std::logic_error("no live object " + path);
        C* component = found->sceneObject().GetComponent<C>();
        if (component == nullptr) throw std::logic_error("no live component on " + path);
        return *component;
    }

    Engine::ObjectTemplate& scene_;
    Engine::SceneObject& root_;
    EasyFsa* fsa_ = nullptr;
    Engine::SceneObject* live_ = nullptr;
};

}  // namespace FsaTests
