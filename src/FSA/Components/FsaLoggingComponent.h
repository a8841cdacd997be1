#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/Reflect.h"
#include "FSA/Logging/FsaLogger.h"
#include "FSA/Logging/IFsaLogger.h"

namespace Kestrow::FSA::Components {
namespace detail {

// Implements IFsaLogger apart from the engine's Start hook of the same name:
// the interface's Start and Stop are reachable only through IFsaLogger.
class ExplicitFsaLogger : public Logging::IFsaLogger {
public:
    void Start() final { StartLogger(); }
    void Stop() final { StopLogger(); }

protected:
    ~ExplicitFsaLogger() override = default;
    virtual void StartLogger() = 0;
    virtual void StopLogger() = 0;
};

}  // namespace detail

// Writes the events of an automaton component to the engine's log, at
// information level, while this component is enabled. Without an authored
// automaton it reports an error on creation and then does nothing.
// A concrete subclass registers `_fsa` (see EasyFsaLogger).
template <class TTrigger, class TFsa>
class FsaLoggingComponent : public Engine::ScriptedComponent, public detail::ExplicitFsaLogger {
    static_assert(std::is_convertible_v<TFsa*, IFsa<TTrigger>*>, "the logged component must be an automaton");

public:
    // The engine's start hook; the logger's Start is IFsaLogger's.
    using Engine::ScriptedComponent::Start;

    void Awake() final {
        TFsa* fsa = _fsa.get();
        if (fsa == nullptr) {
            Engine::Log::Error("FSA was not set in the inspector.", this);
            return;
        }
        _logger = std::make_unique<Logging::FsaLogger<TTrigger>>(
            *fsa, [this](const std::string& message) { Log(message); });
        OnCreated();
    }
    void OnEnable() final {
        StartLogger();
        OnBecameEnabled();
    }
    void OnDisable() final {
        StopLogger();
        OnBecameDisabled();
    }

protected:
    FsaLoggingComponent() = default;

    // Writes one line to the engine's log, only while this component is enabled.
    virtual void Log(const std::string& message) {
        if (isActiveAndEnabled()) Engine::Log::Info(message, this);
    }

    virtual void OnCreated() {}
    virtual void OnBecameEnabled() {}
    virtual void OnBecameDisabled() {}

private:
    template <class>
    friend struct Engine::Reflected;

    // The automaton may be gone already when this component is disabled on
    // unloading; its subscriptions went with it.
    void StartLogger() final {
        if (_logger && _fsa) _logger->Start();
    }
    void StopLogger() final {
        if (_logger && _fsa) _logger->Stop();
    }

    Engine::Ref<TFsa> _fsa;
    std::unique_ptr<Logging::IFsaLogger> _logger;
};

}  // namespace Kestrow::FSA::Components
