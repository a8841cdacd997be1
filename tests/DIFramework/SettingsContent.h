#pragma once

#include <string>

namespace Engine {
class ContentDatabase;
class Runtime;
}  // namespace Engine

namespace DITests {

// Opens a new content folder for the runtime whose packaged resources hold
// one framework settings asset with the given fields (a JSON object's body).
Engine::ContentDatabase& OpenContentWithSettings(Engine::Runtime& runtime, const std::string& fields);

}  // namespace DITests
