// A language table of any bytes, looked up with every key the English table has.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/text/Languages.hpp"

namespace {

// Looks up the keys of one embedded table in a table made of the fuzzer's bytes, with a bare "="
// and an empty key added as odd cases. The keys are collected on the first run and kept, so later
// runs differ only in the table.
std::vector<std::string> keys() {
    std::vector<std::string> out;
    std::string_view en = shell::embeddedTables()[1];
    size_t at = 0;
    while (at < en.size()) {
        size_t end = en.find('\n', at);
        if (end == std::string_view::npos) end = en.size();
        std::string_view line = en.substr(at, end - at);
        // The '=' stays on the key: "a=b" gives "a=". Lines without one are skipped.
        if (size_t eq = line.find('='); eq != std::string_view::npos) out.emplace_back(line.substr(0, eq + 1));
        at = end + 1;
    }
    out.push_back("=");
    out.push_back("");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::string> all = keys();
    std::string_view table(reinterpret_cast<const char*>(data), size);
    std::string text;
    for (const auto& k : all) shell::lookupText(table, k, &text);
    return 0;
}
