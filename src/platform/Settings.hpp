#pragma once

// Reads the settings file (config/settings.json; its keys are described in
// docs/settings.md) into platform::Settings.
//
// The game always gets usable settings: a missing or unreadable file gives the built-in
// placeholders, a missing or wrongly typed key gives that key's built-in value, and an
// address that is not http or https is refused and left empty, so it opens nothing.
// Every problem adds one line to `messages`, naming the file and the key.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Services.hpp"

namespace platform {

// Harmless stand-ins: example.com addresses and advert units that are obviously tests.
Settings placeholderSettings();

Settings loadSettings(const std::filesystem::path& file, std::vector<std::string>& messages);

// The same from text already read; `source` names it in messages.
Settings parseSettings(const std::string& text, const std::string& source, std::vector<std::string>& messages);

}  // namespace platform
