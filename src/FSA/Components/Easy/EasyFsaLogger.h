#pragma once

#include "FSA/Components/FsaLoggingComponent.h"
#include "FSA/Components/Easy/EasyFsa.h"

namespace Kestrow::FSA::Components::Easy {

// Logs the events of an EasyFsa.
class EasyFsaLogger : public FsaLoggingComponent<const EasyTrigger*, EasyFsa> {};

}  // namespace Kestrow::FSA::Components::Easy
