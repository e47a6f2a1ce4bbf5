/*
 * Supplies the language list, the search for a key's text in a table, and the map from a text slot
 * to field paths on a screen. The functions keep no changing state: the list is a constant built
 * on first use, and the other two work from their arguments alone.
 */
#include "shell/text/Languages.hpp"

#include <map>

namespace shell {

const std::array<Language, kLanguageCount + 1>& languages() {
    // An entry's position is its language number, so reordering changes which language a number
    // selects. The flag label is not always the lower-case table name: JP has "jb".
    static const std::array<Language, kLanguageCount + 1> list = {{
        {"", "", ""},
        {"EN", "english", "en"},
        {"PT", "português", "pt"},
        {"RU", "русский", "ru"},
        {"RO", "Română", "ro"},
        {"RM", "Deutsche", "rm"},
        {"IT", "italiano", "it"},
        {"JP", "日本語", "jb"},
        {"FR", "français", "fr"},
        {"CH", "中文", "ch"},
        {"AR", "العربية", "ar"},
        {"IN", "Indonesian", "in"},
        {"SP", "Español", "sp"},
        {"HI", "हिंदी", "hi"},
        {"NE", "Nederlands", "ne"},
        {"KO", "한국어", "ko"},
        {"CZ", "čeština", "cz"},
        {"PO", "Polskie", "po"},
        {"SV", "svenska", "sv"},
        {"DA", "dansk", "da"},
        {"HE", "עִברִית", "he"},
        {"TR", "Türk", "tr"},
        {"VI", "Tiếng Việt", "vi"},
    }};
    return list;
}

// The first line that starts with `key` wins. The "=" in the key keeps "IDS_TR_LEVEL_1=" from
// matching a line for "IDS_TR_LEVEL_10=". `*text` is left untouched when nothing matches.
bool lookupText(std::string_view table, std::string_view key, std::string* text) {
    // Skips a UTF-8 byte order mark, which would otherwise sit before the first line's key and
    // hide it.
    if (table.size() >= 3 && static_cast<unsigned char>(table[0]) == 0xEF &&
        static_cast<unsigned char>(table[1]) == 0xBB && static_cast<unsigned char>(table[2]) == 0xBF)
        table.remove_prefix(3);
    size_t start = 0;
    while (start <= table.size()) {
        size_t end = table.find('\n', start);
        std::string_view line = table.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // The line is cut before the key is compared: "IDS_TR_PLAY=Play|x" gives "Play".
        size_t bar = line.find('|');
        if (bar != std::string_view::npos) line = line.substr(0, bar);
        if (line.substr(0, key.size()) == key) {
            *text = std::string(line.substr(key.size()));
            return true;
        }
        if (end == std::string_view::npos) break;
        // At most `table.size()`, after a final newline, so the next `substr` stays in range and
        // sees one empty last line.
        start = end + 1;
    }
    return false;
}

SlotTarget slotTarget(int slot, const std::string& screen) {
    auto level = [](int n) { return "coml.comlevel.levl" + std::to_string(n) + ".level.txt"; };
    const bool level_ = screen == "addlevel", escape = screen == "escapepage", score = screen == "scorepage";
    switch (slot) {
        case 1: return {{level_ ? "optionsPanel.levelSelectBtn.txt" : "play_btn.txt"}};
        case 2: return {{"more_btn.txt"}};
        case 3: return {{"gamesClose_mc.aru.txt"}};
        case 4: return {{"gamesClose_mc.yes_btn.txt"}};
        case 5: return {{"gamesClose_mc.no_btn.txt"}};
        case 6: return {{"lve.txt"}};
        case 7: return {{level_ ? "optionsPanel.menuBtn.txt" : level(1)}};
        case 8: return {{level_ ? "optionsPanel.walk_mc.txt" : level(2)}};
        case 9: return {{level_ ? "optionsPanel.sound.txt" : level(3)}};
        // Slots 10 to 12 have three meanings: on "escapepage", on "scorepage", and on any other
        // screen a level select caption, here that of level 4.
        case 10: return {{escape ? "well.txt" : score ? "overall.txt" : level(4)}};
        case 11: return {{escape ? "rate_mc.txt" : score ? "gamesc.txt" : level(5)}};
        case 12: return {{escape ? "nextbtnn.txt" : score ? "backbtnn.txt" : level(6)}};
        case 13: return {{score ? "newlevel_mc.txt" : level(7)}};
        case 14: return {{score ? "Again_btn.txt" : level(8)}};
        case 15: return {{level(9)}};
        // One key fills two fields, so a caller has to go through all the paths.
        case 16: return {{"coml.comlevel.levl8.comi.txt", "coml.comlevel.levl9.comi.txt"}};
        case 17: return {{"options.txt"}};
        case 18: return {{"levelCompleted.txt"}, true};
        // An unknown slot gets no paths, so there is no field to write to.
        default: return {};
    }
}

}  // namespace shell
