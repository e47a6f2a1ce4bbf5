// The driver's script language: any bytes, line by line, as the driver reads a script.

#include <cstddef>
#include <cstdint>
#include <string>

#include "driver/Script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    size_t at = 0;
    int line = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        driver::ParseResult r = driver::parseLine(++line, text.substr(at, end - at));
        if (r.command) {
            double v;
            for (const auto& a : r.command->args) driver::parseNumber(a, &v);
        }
        at = end + 1;
    }
    return 0;
}
