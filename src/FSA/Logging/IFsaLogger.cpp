/*
 * Registers the logger interface with the engine's reflection under a dotted name.
 */
#include "FSA/Logging/IFsaLogger.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::FSA::Logging::IFsaLogger, "Kestrow.FSA.Logging.IFsaLogger");
