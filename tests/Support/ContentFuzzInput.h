#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

// One input of the content fuzz target and of the corpus replay: the first
// byte picks the kind of file (asset, template or scene, by its value mod 3),
// the rest is the file's text, read as a new file of the shipped content in a
// fresh headless runtime (so that its references reach real files). A
// template or scene that loads is instantiated, run for a frame and
// destroyed. Returns whether the file loaded; a clean refusal returns false,
// anything else (a crash, another exception) is a fault.
bool FeedContent(std::span<const std::uint8_t> input, const std::filesystem::path& contentRoot);
