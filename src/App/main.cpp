// The `elastica` program: see App::Application and `elastica --help`.
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "App/Application.h"
#include "App/FrameLoop.h"
#include "App/InputScript.h"
#include "App/Options.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Reflection/Type.h"

namespace {

int Run(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    try {
        App::Application application(App::Options::Parse(arguments));
        return application.Run(std::cout, std::cerr);
    } catch (const App::UsageError& error) {
        std::cerr << "elastica: " << error.what() << "\n" << App::Options::Usage();
        return 2;
    } catch (const App::InputScriptError& error) {
        std::cerr << "elastica: " << error.what() << "\n" << App::Options::Usage();
        return 2;
    } catch (const Engine::ContentLoadError& error) {
        std::cerr << "elastica: the content cannot be loaded:\n" << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "elastica: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A file size limit then fails the write, which the stored data handles (changes are kept in
    // memory), instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // A broken type registration would break injection silently; refuse to start.
    try {
        Engine::Type::CheckRegistrations();
    } catch (const std::logic_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return App::ProgramStatus(Run(argc, argv));
}
