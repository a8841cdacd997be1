/*
 * Registers the logger of EasyFsa and the template instance it derives from, which supplies all of
 * its behaviour.
 */
#include "FSA/Components/Easy/EasyFsaLogger.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace {
using Kestrow::FSA::Components::Easy::EasyFsa;
using Kestrow::FSA::Components::Easy::EasyFsaLogger;
using Kestrow::FSA::Components::Easy::EasyTrigger;
using EasyFsaLoggingComponent = Kestrow::FSA::Components::FsaLoggingComponent<const EasyTrigger*, EasyFsa>;
}  // namespace

// The alias is needed because the comma between the template arguments would otherwise split this
// macro argument in two.
ENGINE_REGISTER_TYPE(EasyFsaLoggingComponent,
                     "Kestrow.FSA.Components.FsaLoggingComponent<Kestrow.FSA.Components.Easy.EasyTrigger,"
                     "Kestrow.FSA.Components.Easy.EasyFsa>")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::FSA::Logging::IFsaLogger>()
    .Field("_fsa", &EasyFsaLoggingComponent::_fsa);
ENGINE_REGISTER_TYPE(EasyFsaLogger, "Kestrow.FSA.Components.Easy.EasyFsaLogger").Base<EasyFsaLoggingComponent>();
