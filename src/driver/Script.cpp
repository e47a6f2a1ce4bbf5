/*
 * Turns one line of script text into a checked Command or an error message, without touching a
 * stage. parseLine splits the line into words, looks the verb up in a table of argument shapes,
 * then tests the argument count, the numbers and the special forms of `strict` and `expect`. A
 * quoted word carries a leading quote mark through these steps, so that "6" and 6 stay different.
 * Since a malformed line yields no command, the code that plays commands reads numeric arguments
 * without testing them again.
 */
#include "driver/Script.hpp"

#include <cmath>
#include <cstdlib>
#include <map>

namespace driver {
namespace {

// A quote opens a quoted word only at the start of a word: `ab"c d"` gives the two words `ab"c`
// and `d"`. Inside quotes a backslash takes the next character as it is, whatever it is. False,
// with `error` set, means the closing quote was missing.
bool tokenize(const std::string& text, std::vector<std::string>& words, std::string& error) {
    size_t i = 0, n = text.size();
    while (i < n) {
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
        if (i >= n) break;
        std::string word;
        if (text[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = text[i++];
                if (c == '\\' && i < n) {
                    word.push_back(text[i++]);
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word.push_back(c);
                }
            }
            if (!closed) {
                error = "unterminated quoted text";
                return false;
            }
            words.push_back("\"" + word);  // marks a quoted word
        } else {
            while (i < n && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') word.push_back(text[i++]);
            words.push_back(word);
        }
    }
    return true;
}

bool isQuoted(const std::string& w) { return !w.empty() && w[0] == '"'; }
std::string unquote(const std::string& w) { return isQuoted(w) ? w.substr(1) : w; }

// How many arguments each verb takes, which of them must be numbers, and which of those
// may be negative (stage coordinates may lie off the stage).
struct Shape {
    int minArgs;
    int maxArgs;
    std::vector<int> numeric;  // argument positions
    std::vector<int> signedNumbers = {};
};

// parseLine refuses a verb that has no entry here, so a new verb needs one besides its branch in
// Session's dispatch. Positions in `numeric` refuse negative values: `wait -1` fails while `tap -1
// 5` passes. `move` has two signed coordinates and an optional time that may not be negative.
const std::map<std::string, Shape>& verbs() {
    static const std::map<std::string, Shape> v = {
        {"wait", {1, 1, {0}}},       {"frames", {1, 1, {0}}},     {"press", {1, 1, {}}},
        {"release", {1, 1, {}}},     {"click", {1, 1, {}}},       {"over", {1, 1, {}}},
        {"out", {1, 1, {}}},         {"back", {0, 0, {}}},        {"deactivate", {0, 0, {}}},
        {"activate", {0, 0, {}}},    {"expect", {2, 4, {}}},      {"print", {1, 1, {}}},
        {"list", {0, 0, {}}},        {"shot", {1, 1, {}}},        {"bench", {1, 1, {0}}},
        {"strict", {1, 1, {}}},      {"tap", {2, 2, {}, {0, 1}}}, {"down", {2, 2, {}, {0, 1}}},
        {"up", {2, 2, {}, {0, 1}}},  {"move", {2, 3, {2}, {0, 1}}},
    };
    return v;
}

bool isCheckWord(const std::string& w) {
    static const char* words[] = {"frame", "label", "visible", "text", "x", "y", "alpha", "absent"};
    for (const char* c : words)
        if (w == c) return true;
    return false;
}

// Gives an empty string when the form is right. The table guarantees two to four words, so a[0]
// and a[1] exist; a fourth word gets through the table but is refused here, with the message of
// the form it was meant for.
std::string checkExpect(const std::vector<std::string>& a) {
    if (isCountCheck(a)) {
        // The count must be whole and not negative: 3 and 3.0 pass, 2.5 and -1 do not.
        double n;
        return parseNumber(a[2], &n) && n >= 0 && n == std::floor(n) ? "" : "expect count needs a whole number";
    }
    if (a[0] == "screen") return a.size() == 2 ? "" : "expect screen takes one label";
    if (a[0] == "store") return a.size() == 3 ? "" : "expect store takes a key and a value (or none)";
    if (a.size() == 2) return a[1] == "absent" ? "" : "unknown check '" + a[1] + "'";
    if (a.size() != 3) return "expect PATH takes one check and its value";
    const std::string& what = a[1];
    double v;
    if (what == "frame" || what == "x" || what == "y" || what == "alpha")
        return parseNumber(a[2], &v) ? "" : "expect " + what + " needs a number";
    if (what == "visible") return a[2] == "true" || a[2] == "false" ? "" : "expect visible needs true or false";
    if (what == "label" || what == "text") return "";
    return "unknown check '" + what + "'";
}

}  // namespace

// `expect count "x" 2` counts effect lines beginning with x, while `expect count x 2` checks the x
// of an object called count. This rests on the quote mark, so the words must come here before it
// is dropped.
bool isCountCheck(const std::vector<std::string>& args) {
    // `count` could also be an object's name: then its second word is one of the checks.
    return args.size() == 3 && args[0] == "count" && (isQuoted(args[1]) || !isCheckWord(args[1]));
}

bool parseNumber(const std::string& word, double* out) {
    if (word.empty() || isQuoted(word)) return false;
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    // The number must fill the whole word, so `12px` is refused, and so are `inf` and `nan`, which
    // strtod would take. On failure *out keeps its value; callers rely on that for their defaults.
    if (end != word.c_str() + word.size() || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

ParseResult parseLine(int line, const std::string& text) {
    ParseResult r;
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos || text[first] == '#') return r;
    std::vector<std::string> words;
    if (!tokenize(text, words, r.error)) return r;
    Command c;
    c.line = line;
    c.text = text.substr(first);
    while (!c.text.empty() && (c.text.back() == '\r' || c.text.back() == ' ')) c.text.pop_back();
    // words[0] exists: the first test found a character that is no separator, and tokenize uses
    // the same separators.
    c.verb = unquote(words[0]);
    c.args.assign(words.begin() + 1, words.end());
    auto it = verbs().find(c.verb);
    if (it == verbs().end() || isQuoted(words[0])) {
        r.error = "unknown command '" + c.verb + "'";
        return r;
    }
    const Shape& s = it->second;
    int n = static_cast<int>(c.args.size());
    if (n < s.minArgs || n > s.maxArgs) {
        r.error = "'" + c.verb + "' takes " +
                  (s.minArgs == s.maxArgs ? std::to_string(s.minArgs) : std::to_string(s.minArgs) + " to " + std::to_string(s.maxArgs)) +
                  " argument" + (s.maxArgs == 1 ? "" : "s");
        return r;
    }
    auto number = [&](int i, bool mayBeNegative) {
        // The argument count is already checked, so a position beyond the end can only be an
        // optional one.
        if (i >= n) return true;  // an optional argument left out
        double v;
        if (parseNumber(c.args[static_cast<size_t>(i)], &v) && (mayBeNegative || v >= 0)) return true;
        r.error = "'" + c.verb + "' needs a number, not '" + unquote(c.args[static_cast<size_t>(i)]) + "'";
        return false;
    };
    for (int i : s.numeric)
        if (!number(i, false)) return r;
    for (int i : s.signedNumbers)
        if (!number(i, true)) return r;
    if (c.verb == "strict" && c.args[0] != "on" && c.args[0] != "off") {
        r.error = "'strict' takes on or off";
        return r;
    }
    if (c.verb == "expect") {
        std::string e = checkExpect(c.args);
        if (!e.empty()) {
            r.error = e;
            return r;
        }
    }
    // Only texts keep their quote mark, so that "6" and 6 can be told apart in store checks.
    for (auto& a : c.args)
        if (isQuoted(a) && !(c.verb == "expect")) a = unquote(a);
    // Set last, so that a result with an error never carries a command as well.
    r.command = std::move(c);
    return r;
}

}  // namespace driver
