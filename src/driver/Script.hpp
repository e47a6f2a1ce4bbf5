#pragma once

// The driver's script language: one command per line; blank lines and lines starting
// with '#' are skipped. Words are separated by spaces; a word in double quotes may hold
// spaces, with \" and \\ as escapes.

#include <optional>
#include <string>
#include <vector>

namespace driver {

struct Command {
    int line = 0;
    std::string text;  // the line as written, for messages
    std::string verb;
    std::vector<std::string> args;
};

struct ParseResult {
    std::optional<Command> command;  // empty for a blank or comment line, or on error
    std::string error;               // non-empty when the line is malformed
};

ParseResult parseLine(int line, const std::string& text);

// Whether a word is a number in the script's sense (for MS, N, X, Y and values).
bool parseNumber(const std::string& word, double* out);

// Whether the arguments of an `expect` are `count "TEXT" N` (the effect lines so far that
// begin with TEXT) rather than a check of an object that happens to be named `count`.
bool isCountCheck(const std::vector<std::string>& args);

}  // namespace driver
