#pragma once

#include <functional>
#include <string>

namespace Kestrow::FSA::Logging {

// Receives one finished log line.
using LogAction = std::function<void(const std::string& message)>;

}  // namespace Kestrow::FSA::Logging
