// The settings file: any bytes give usable settings and one line per problem.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Settings.hpp"

// Parses the input as a settings file and aborts if a message contains a line break or if an
// address in the result is set but is not a web address.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> messages;
    platform::Settings s =
        platform::parseSettings(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", messages);
    for (const auto& m : messages)
        if (m.find('\n') != std::string::npos) std::abort();
    // Empty addresses pass, here and in moreGames.
    for (const std::string* a : {&s.storePage, &s.developerPage})
        if (!a->empty() && !platform::isWebAddress(*a)) std::abort();
    for (const auto& a : s.moreGames)
        if (!a.empty() && !platform::isWebAddress(a)) std::abort();
    return 0;
}
