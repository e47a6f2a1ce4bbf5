/*
 * Turns settings text into a Settings built on ready-made values. loadSettings() reads the file
 * and hands its text to parseSettings(), which parses it and passes the document to
 * readDocument(). That starts from placeholderSettings() and lets a Reader overwrite one value at
 * a time, so a bad entry costs only what it covers, while text that does not parse costs the whole
 * file. Messages are added to the caller's vector in the order the problems are met.
 */
#include "platform/Settings.hpp"

#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

using nlohmann::json;

// The base that readDocument() overwrites, and the whole result when the file cannot be used. The
// two enable flags are not set here and keep the struct's default, true. Numbers in the addresses
// count from 1 while the arrays count from 0, so walkthroughs[0] ends in level1 and
// walkthroughs[6] in level7.
Settings placeholderSettings() {
    Settings s;
    s.advertAppId = "test-app-id";
    s.bannerUnit = "test-banner-unit";
    s.interstitialUnit = "test-interstitial-unit";
    s.storePage = "https://example.com/lanterns/store";
    s.developerPage = "https://example.com/lanterns/developer";
    for (std::size_t i = 0; i < kWalkthroughCount; ++i)
        s.walkthroughs[i] = "https://example.com/lanterns/walkthrough/level" + std::to_string(i + 1);
    for (std::size_t i = 0; i < kMoreGamesCount; ++i) {
        s.moreGames[i] = "https://example.com/more-games/" + std::to_string(i + 1);
        s.moreGamesLevel1[i] = "https://example.com/more-games/level1/" + std::to_string(i + 1);
    }
    return s;
}

namespace {

// A message is one line of the log, whatever a key in the file holds.
std::string oneLine(std::string s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return s;
}

// Reads one settings document over the built-in values, overriding each value that is
// present and right; says why for every one that is not.
class Reader {
public:
    Reader(const std::string& source, std::vector<std::string>& messages) : source_(source), messages_(messages) {}

    void say(const std::string& what) { messages_.push_back(oneLine("settings: " + source_ + ": " + what)); }

    // The member `key` of `obj`, or null (reported) when it is missing or not of `type`.
    const json* member(const json& obj, const std::string& path, const char* key, json::value_t type,
                       const char* typeName, const char* fallback = "the built-in value") {
        std::string name = join(path, key);
        auto it = obj.find(key);
        if (it == obj.end()) {
            say("no " + name + "; using " + fallback);
            return nullptr;
        }
        // The exact JSON type is asked for, with no conversion: 1 or "true" for bannerEnabled is
        // reported and the built-in value stays.
        if (it->type() != type) {
            say(name + " should be " + typeName + ", not " + article(*it) + "; using " + fallback);
            return nullptr;
        }
        // Points into the parsed document, so it is valid only while that document lives.
        return &*it;
    }

    void text(const json& obj, const std::string& path, const char* key, std::string& out) {
        if (auto v = member(obj, path, key, json::value_t::string, "a string")) out = v->get<std::string>();
    }

    void flag(const json& obj, const std::string& path, const char* key, bool& out) {
        if (auto v = member(obj, path, key, json::value_t::boolean, "true or false")) out = v->get<bool>();
    }

    // A value of the wrong type leaves out as it was, but a string that isWebAddress() refuses
    // empties it: the built-in address does not take its place.
    void address(const json& value, const std::string& name, std::string& out) {
        if (!value.is_string()) {
            say(name + " should be a string, not " + article(value) + "; using the built-in value");
            return;
        }
        out = value.get<std::string>();
        if (!isWebAddress(out)) {
            say(name + " " + json(out).dump() + " is not an http or https address; refused, left empty");
            out.clear();
        }
    }

    void address(const json& obj, const std::string& path, const char* key, std::string& out) {
        std::string name = join(path, key);
        if (!obj.contains(key)) {
            say("no " + name + "; using the built-in value");
            return;
        }
        address(obj.at(key), name, out);
    }

    // Fills the slots that both the list and the array have. With 5 walkthroughs for 7 slots,
    // out[0] to out[4] are read, out[5] and out[6] keep the built-in values and one message tells
    // so; with 9, the last 2 are not looked at. A refused address empties its own slot and moves
    // none of the others.
    template <std::size_t N>
    void addresses(const json& obj, const std::string& path, const char* key, std::array<std::string, N>& out) {
        auto list = member(obj, path, key, json::value_t::array, "a list", "the built-in values");
        if (!list) return;
        std::string name = join(path, key);
        if (list->size() != N)
            say(name + " has " + std::to_string(list->size()) + " addresses, not " + std::to_string(N) +
                (list->size() < N ? "; the rest use the built-in values" : "; the extra ones are ignored"));
        for (std::size_t i = 0; i < N && i < list->size(); ++i)
            address((*list)[i], name + "[" + std::to_string(i) + "]", out[i]);
    }

    // A section (an object of its own), or null when it cannot be read.
    const json* section(const json& obj, const char* key) {
        return member(obj, "", key, json::value_t::object, "an object", "the built-in values");
    }

    // Only reports. A misspelt required key therefore shows up twice: here as unknown, and as
    // missing where its right name is read.
    void unknownKeys(const json& obj, const std::string& path, std::initializer_list<const char*> known) {
        for (const auto& [key, value] : obj.items()) {
            bool isKnown = false;
            for (const char* k : known) isKnown = isKnown || key == k;
            if (!isKnown) say("unknown key " + join(path, key.c_str()) + " ignored");
        }
    }

private:
    // An empty path stands for the top level: "" and "pages" give "pages", while "pages" and
    // "store" give "pages.store".
    static std::string join(const std::string& path, const char* key) {
        return path.empty() ? std::string(key) : path + "." + key;
    }

    static std::string article(const json& v) {
        switch (v.type()) {
            case json::value_t::array: return "a list";
            case json::value_t::object: return "an object";
            case json::value_t::boolean: return "true or false";
            case json::value_t::null: return "null";
            case json::value_t::string: return "a string";
            default: return "a number";
        }
    }

    std::string source_;
    std::vector<std::string>& messages_;
};

// "line L, column C" of the byte a parse error points at (nlohmann counts from 1).
std::string position(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The library's own words without its "[json.exception...] parse error at ...: " prefix.
std::string reason(const json::exception& e) {
    std::string what = e.what();
    auto close = what.find(']');
    if (close == std::string::npos) return what;
    auto colon = what.find(": ", close);
    if (colon != std::string::npos && what.compare(close + 1, 13, " parse error ") == 0) return what.substr(colon + 2);
    return what.substr(what.find_first_not_of(' ', close + 1));
}

Settings readDocument(const json& doc, const std::string& source, std::vector<std::string>& messages);

}  // namespace

Settings parseSettings(const std::string& text, const std::string& source, std::vector<std::string>& messages) {
    json doc;
    // parse_error derives from json::exception, so its handler has to come first, or the position
    // would be lost.
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        messages.push_back(oneLine("settings: " + source + " is not valid JSON at " + position(text, e.byte) + " (" +
                                   reason(e) + "); using the built-in placeholders"));
        return placeholderSettings();
    } catch (const json::exception& e) {
        // Numbers out of range and the like: the file is read whole or not at all.
        messages.push_back(oneLine("settings: " + source + " cannot be read (" + reason(e) +
                                   "); using the built-in placeholders"));
        return placeholderSettings();
    }
    // Whatever else the library might throw while the document is read, the game starts.
    std::vector<std::string> read;
    try {
        Settings s = readDocument(doc, source, read);
        // Handed over only once the whole document is read: after an exception halfway, messages
        // about single keys would contradict a result that is all placeholders.
        messages.insert(messages.end(), read.begin(), read.end());
        return s;
    } catch (const json::exception& e) {
        messages.push_back(oneLine("settings: " + source + " cannot be read (" + reason(e) +
                                   "); using the built-in placeholders"));
        return placeholderSettings();
    }
}

namespace {

Settings readDocument(const json& doc, const std::string& source, std::vector<std::string>& messages) {
    Settings s = placeholderSettings();
    Reader r(source, messages);
    // The reads by key below need an object, so a document such as [] or 3 ends here with the
    // placeholders untouched.
    if (!doc.is_object()) {
        r.say("the top level should be an object; using the built-in placeholders");
        return s;
    }
    r.unknownKeys(doc, "", {"adverts", "pages", "walkthroughs", "moreGames"});

    if (auto ads = r.section(doc, "adverts")) {
        r.unknownKeys(*ads, "adverts",
                      {"applicationId", "bannerUnit", "interstitialUnit", "bannerEnabled", "interstitialsEnabled"});
        r.text(*ads, "adverts", "applicationId", s.advertAppId);
        r.text(*ads, "adverts", "bannerUnit", s.bannerUnit);
        r.text(*ads, "adverts", "interstitialUnit", s.interstitialUnit);
        r.flag(*ads, "adverts", "bannerEnabled", s.bannerEnabled);
        r.flag(*ads, "adverts", "interstitialsEnabled", s.interstitialsEnabled);
    }
    if (auto pages = r.section(doc, "pages")) {
        r.unknownKeys(*pages, "pages", {"store", "developer"});
        r.address(*pages, "pages", "store", s.storePage);
        r.address(*pages, "pages", "developer", s.developerPage);
    }
    r.addresses(doc, "", "walkthroughs", s.walkthroughs);
    if (auto more = r.section(doc, "moreGames")) {
        r.unknownKeys(*more, "moreGames", {"shell", "level1", "icons"});
        r.addresses(*more, "moreGames", "shell", s.moreGames);
        r.addresses(*more, "moreGames", "level1", s.moreGamesLevel1);
        // Optional: no message when absent.
        if (more->contains("icons")) {
            const json& icons = more->at("icons");
            if (!icons.is_object()) {
                r.say("moreGames.icons should be an object; ignored");
            } else {
                for (const auto& [name, value] : icons.items()) {
                    // A fresh string for each icon: a wrong type leaves it empty and a refused
                    // address clears it, so neither gets into the map.
                    std::string icon;
                    r.address(value, "moreGames.icons." + name, icon);
                    if (!icon.empty()) s.moreGamesIcons[name] = icon;
                }
            }
        }
    }
    return s;
}

}  // namespace

Settings loadSettings(const std::filesystem::path& file, std::vector<std::string>& messages) {
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    // On some systems a directory opens as a stream and fails only when read, so it is tested for
    // by itself. Passing ec keeps the filesystem calls from throwing.
    if (!in || std::filesystem::is_directory(file, ec)) {
        const char* why = std::filesystem::exists(file, ec) ? "cannot be read" : "does not exist";
        messages.push_back(oneLine("settings: " + file.string() + " " + why + "; using the built-in placeholders"));
        return placeholderSettings();
    }
    std::ostringstream text;
    // An empty file gives empty text, which is not valid JSON, so parseSettings() returns the
    // placeholders.
    text << in.rdbuf();
    return parseSettings(text.str(), file.string(), messages);
}

}  // namespace platform
