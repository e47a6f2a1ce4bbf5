#pragma once

#include <string>

namespace assets {

// One thing wrong with the assets, with enough to find it: the file, the symbol, the
// place in the file as a JSON pointer, and line and column for JSON that did not parse.
struct Problem {
    std::string file;
    std::string symbol;   // empty when it is about the file as a whole
    std::string pointer;  // e.g. /symbols/12/children/3/shapes/0/fill; empty for the root
    int line = 0;         // parse errors only
    int column = 0;
    std::string message;

    // One line: "file[:line:col]: symbol: message (at /pointer)".
    std::string str() const;
};

}  // namespace assets
