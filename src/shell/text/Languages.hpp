#pragma once

// The 22 language tables and the 18 text slots.
//
// A table is UTF-8 text, one "IDS_TR_NAME=text" a line; a "|" ends a line's text. A slot
// holds one key (with its "="); refreshing writes the key's text from the active table
// into the field that the slot names on the shell's current screen.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

inline constexpr int kLanguageCount = 22;
inline constexpr int kSlotCount = 18;

struct Language {
    const char* table;     // "EN" ...
    const char* name;      // as the chooser shows it
    const char* flagLabel; // the flag clip's frame label
};

// Index 1 .. 22; element 0 is an empty placeholder so that entry N is language N.
const std::array<Language, kLanguageCount + 1>& languages();

// The embedded tables, index 1 .. 22 (0 is empty).
const std::array<std::string_view, kLanguageCount + 1>& embeddedTables();

// The text of `key` (written with its "=") in a table, or false when no line carries it.
bool lookupText(std::string_view table, std::string_view key, std::string* text);

// Where slot N writes on a screen: paths from the shell, or from the running level when
// `inLevel` is set.
struct SlotTarget {
    std::vector<std::string> paths;
    bool inLevel = false;
};
SlotTarget slotTarget(int slot, const std::string& screenLabel);

}  // namespace shell
