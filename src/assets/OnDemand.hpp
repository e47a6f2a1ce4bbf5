#pragma once

// An asset folder whose big files are read when first needed: a level's art is read when
// the level starts, so a player who plays one level holds one level's symbols, not all.
//
// The other files are read at once, in name order, as Library::loadFolder reads them. Of
// each file read later only its symbols' names and classes are known until one of them is
// asked for; then the whole file is read as a batch of its own, which may use the props
// and templates of the files read at once. What is read stays, as in the library.
//
// A file can also be read ahead on a worker thread, when its class is known to be wanted
// soon (a level chosen, built a moment later). While it is read, the symbols already in
// are found as before; a find of one of that file's waits for the read instead of
// reading it again, and none of its symbols is seen before the whole file is in. Once
// loadFolder has returned, the library is changed only through this object (one read at
// a time) and looked up only through it.

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "assets/Library.hpp"

namespace assets {

class OnDemand : public stage::SymbolSource {
public:
    using Log = std::function<void(const std::string&)>;
    // `log` hears every problem of a file read later (those read at once are in
    // library.errors() when loadFolder returns), on the thread that asked for the file or,
    // for a file read ahead, on the one that takes it (takeReadAhead) or first finds in it.
    OnDemand(Library& library, Log log);
    // Waits for the reads in flight.
    ~OnDemand() override;
    OnDemand(const OnDemand&) = delete;
    OnDemand& operator=(const OnDemand&) = delete;

    // `later` picks the files read on first need. False when the files read at once had
    // problems, or a file picked could not be indexed (it is then read at once).
    bool loadFolder(const std::filesystem::path& dir, const std::function<bool(const std::filesystem::path&)>& later);

    const stage::SymbolDef* findSymbol(const std::string& name) const override;
    const stage::SymbolDef* findClassSymbol(const std::string& className) const override;

    // Starts reading the file of the class linked to `className` on a worker. Nothing
    // when no file waiting links it (unknown, already read or being read). True when a
    // worker reads it, started now or before: takeReadAhead will tell when it is in.
    bool readAhead(const std::string& className);
    // The classes whose reading ahead has finished since the last call, in the order
    // they were asked for; their files' problems go to the log first.
    std::vector<std::string> takeReadAhead();

    // The files picked and not read yet (those being read count as not read).
    std::vector<std::string> waiting() const;

    // The level files: level1.json, level2.json ...
    static bool isLevelFile(const std::filesystem::path& file);

private:
    using Index = std::unordered_map<std::string, std::string>;
    const stage::SymbolDef* find(const std::string& key, const Index& later, bool byClass) const;
    // Reads `file` unless it is read or being read; waits for a read in flight. Called
    // and returns with `lock` held; the problems of a read made here are returned.
    std::vector<std::string> ensureRead(const std::string& file, std::unique_lock<std::mutex>& lock) const;
    // Loads `file` (in reading_) into the library and makes its symbols visible; `lock`
    // is let go meanwhile. The problems are returned, or kept for later when `keep`.
    std::vector<std::string> load(const std::string& file, std::unique_lock<std::mutex>& lock, bool keep) const;
    // The library's symbols made since the last call, now visible.
    void publish() const;
    std::vector<std::string> takeKept() const;
    void say(const std::vector<std::string>& lines) const;

    Library& library_;
    Log log_;
    // One load of the library at a time; taken before mutex_ when both are.
    mutable std::mutex loading_;
    mutable size_t published_ = 0;  // entries of the library in names_, classes_
    mutable std::mutex mutex_;  // guards everything below; never held while the library loads
    mutable std::condition_variable read_;
    // Names and classes of the files not read yet, to their file.
    mutable Index byName_, byClass_;
    mutable std::vector<std::string> waiting_;
    mutable std::vector<std::string> reading_;  // files being read, on some thread
    // What the library holds, as it last stood between reads: a read in flight changes
    // the library, which is then not looked up. Keys are the symbols' own names.
    mutable std::unordered_map<std::string_view, const stage::SymbolDef*> names_, classes_;
    mutable std::vector<std::string> kept_;  // problems of files read ahead, not told yet
    struct Ahead {
        std::string className, file;
        std::thread worker;
        bool done = false;
    };
    mutable std::vector<Ahead> ahead_;
};

}  // namespace assets
