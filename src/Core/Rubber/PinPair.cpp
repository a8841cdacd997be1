/*
 * Registers both pins under their names, so reflection can reach them.
 */
#include "Core/Rubber/PinPair.h"

#include "Core/Rubber/Pin.h"
#include "Engine/Reflection/TypeBuilder.h"

using Core::Rubber::PinPair;

ENGINE_REGISTER_TYPE(PinPair, "Core.Rubber.PinPair").Field("Pin0", &PinPair::Pin0).Field("Pin1", &PinPair::Pin1);
