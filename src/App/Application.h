#pragma once

#include <filesystem>
#include <iosfwd>

#include "App/Options.h"

namespace App {

// The `elastica` program: runs the first scene of the content's project in a
// window or headless, feeds a scripted input, takes a screenshot; or checks
// the content. Returns the process exit status.
class Application {
public:
    explicit Application(Options options) : options_(std::move(options)) {}

    int Run(std::ostream& out, std::ostream& errors);

    // The content folder used without --content: the installed one next to
    // the program when there is one, else the repository's.
    static std::filesystem::path DefaultContentDirectory();

private:
    int CheckContent(const std::filesystem::path& content, std::ostream& out, std::ostream& errors) const;
    // Turns the options into the run's pointer drivers and runs a Session.
    int Play(const std::filesystem::path& content, std::ostream& out, std::ostream& errors) const;

    Options options_;
};

}  // namespace App
