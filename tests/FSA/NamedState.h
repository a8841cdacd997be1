#pragma once

#include <map>
#include <string>

#include "FSA/State.h"

namespace FsaTests {

// A state built in code with a name for log lines and a target per trigger.
class NamedState : public Kestrow::FSA::State<std::string> {
public:
    explicit NamedState(std::string name, bool terminal = false) : _name(std::move(name)) { SetTerminal(terminal); }

    void On(const std::string& trigger, Kestrow::FSA::IState<std::string>* target) { _targets[trigger] = target; }
    std::string ToString() const override { return _name; }

protected:
    bool HandleTrigger(Kestrow::FSA::IFsa<std::string>&, const std::string& trigger,
                       Kestrow::FSA::IState<std::string>*& state) override {
        auto found = _targets.find(trigger);
        state = found == _targets.end() ? nullptr : found->second;
        return found != _targets.end();
    }

private:
    std::string _name;
    std::map<std::string, Kestrow::FSA::IState<std::string>*> _targets;
};

}  // namespace FsaTests
