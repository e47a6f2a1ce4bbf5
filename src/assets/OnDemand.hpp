#pragma once

// An asset folder whose big files are read when first needed: a level's art is read when
// the level starts, so a player who plays one level holds one level's symbols, not all.
//
// The other files are read at once, in name order, as Library::loadFolder reads them. Of
// each file read later only its symbols' names and classes are known until one of them is
// asked for; then the whole file is read as a batch of its own, which may use the props
// and templates of the files read at once. What is read stays, as in the library.

#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/Library.hpp"

namespace assets {

class OnDemand : public stage::SymbolSource {
public:
    using Log = std::function<void(const std::string&)>;
    // `log` hears every problem of a file read later (those read at once are in
    // library.errors() when loadFolder returns).
    OnDemand(Library& library, Log log);

    // `later` picks the files read on first need. False when the files read at once had
    // problems, or a file picked could not be indexed (it is then read at once).
    bool loadFolder(const std::filesystem::path& dir, const std::function<bool(const std::filesystem::path&)>& later);

    const stage::SymbolDef* findSymbol(const std::string& name) const override;
    const stage::SymbolDef* findClassSymbol(const std::string& className) const override;

    // The files picked and not read yet.
    std::vector<std::string> waiting() const;

    // The level files: level1.json, level2.json ...
    static bool isLevelFile(const std::filesystem::path& file);

private:
    void readFile(const std::string& file) const;

    Library& library_;
    Log log_;
    // Names and classes of the files not read yet, to their file.
    mutable std::unordered_map<std::string, std::string> byName_, byClass_;
    mutable std::vector<std::string> waiting_;
};

}  // namespace assets
