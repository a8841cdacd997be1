#pragma once

namespace Kestrow::FSA::Logging {

// Turns an automaton's events into log lines between Start and Stop.
class IFsaLogger {
public:
    virtual ~IFsaLogger() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

}  // namespace Kestrow::FSA::Logging
