#pragma once

// The asset library: symbols read from JSON files (docs/assets.md describes the format),
// served to the runtime as concrete SymbolDefs.
//
// Files are loaded in batches: one file, a folder (its *.json files, not its subfolders,
// in name order) or a list of both. Symbols of every file share one namespace, and so do
// graphic templates. A batch may use the props and templates of its own files and of
// earlier batches. Parameterised props are expanded while loading: each distinct set of
// arguments becomes one concrete symbol named after them, e.g. door(w=120,wood=#6b4a2f)
// (only arguments that differ from the defaults are named; a prop whose parameters all
// have defaults is also there under its bare name).
//
// Nothing here throws and no input crashes it: every problem is collected in errors(),
// and what could be read is kept. A malformed file leaves the other files loaded; a bad
// field leaves the rest of its symbol loaded.
//
// Symbols stay where they are for the library's lifetime, as the runtime keeps pointers
// to them; later batches only add symbols.

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Problem.hpp"
#include "stage/Symbol.hpp"

namespace assets {

// JSON text to load, under a file name for messages. Pictures are looked up in `dir`.
struct Source {
    std::string file;
    std::string text;
    std::string dir;
};

// Where a loaded symbol came from. For an expanded prop: the prop's definition.
struct Origin {
    std::string file;
    std::string dir;            // the asset folder its pictures are relative to
    std::string pointer;        // of the symbol's object in the file
    std::vector<int> children;  // per placement, its index in the file's "children"

    std::string placementPointer(size_t placement) const;
};

class Library : public stage::SymbolSource {
public:
    struct Entry {
        stage::SymbolDef def;
        Origin origin;
    };

    Library();
    ~Library() override;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // Each returns whether the batch added no errors.
    bool loadFile(const std::filesystem::path& file);
    bool loadFolder(const std::filesystem::path& dir);
    bool load(const std::vector<std::filesystem::path>& filesOrFolders);
    bool loadText(std::string file, std::string text, std::string dir = {});
    bool load(std::vector<Source> sources);

    // A batch of at least `fewestToSplit` symbols is read in parts on `threads` threads
    // (the caller's among them): what it holds is the same as when read on one. A few by
    // default; 1 reads every batch on the calling thread.
    void setReadThreads(unsigned threads, size_t fewestToSplit = 64);
    // How the batches were read: in parts, and read again in one after all (a part read
    // something otherwise than one reader would, or a limit was met).
    struct ReadCounts {
        size_t inParts = 0, againInOne = 0;
    };
    ReadCounts readCounts() const;
    // While set, what a batch worked with (its expansions' values and lists, by the
    // hundred thousand for a big level) stays after the batch is read, until letGoOfScratch:
    // a caller waiting for the symbols need not wait for it to be freed.
    void keepScratch(bool keep);
    void letGoOfScratch();

    const std::vector<Problem>& errors() const;
    // The files read, in load order.
    const std::vector<std::string>& files() const;

    const stage::SymbolDef* findSymbol(const std::string& name) const override;
    const stage::SymbolDef* findClassSymbol(const std::string& className) const override;
    // Every concrete symbol, expansions included, in the order they were made.
    const std::deque<Entry>& entries() const;
    const Entry* entry(const std::string& name) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace assets
