/*
 * Reads an asset folder in two parts: files the caller does not postpone go into the library at
 * once, and the others are only indexed by symbol name and class. A find that misses looks in that
 * index, reads the whole file through ensureRead and load, then looks again. readAhead runs the
 * same load on a worker thread, and takeReadAhead collects what has finished. loading_ serialises
 * changes to the library, while mutex_ guards the indexes and lists; where both are needed
 * loading_ comes first, so load lets go of mutex_ before it begins.
 */
#include "assets/OnDemand.hpp"

#include <algorithm>
#include <system_error>
#include <utility>

#include "assets/Json.hpp"
#include "assets/LibraryImpl.hpp"

namespace assets {

namespace fs = std::filesystem;

OnDemand::OnDemand(Library& library, Log log) : library_(library), log_(std::move(log)) {}

OnDemand::~OnDemand() {
    std::vector<std::thread> workers;
    {
        // The threads are moved out under the lock but joined after it: a worker needs mutex_ to
        // finish its load, so joining with it held would never return.
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& a : ahead_) workers.push_back(std::move(a.worker));
        ahead_.clear();
    }
    for (auto& w : workers) w.join();
    // Joined first, so that the problems of the last reads are in kept_ by now.
    say(takeKept());
}

bool OnDemand::isLevelFile(const fs::path& file) {
    std::string name = file.filename().string();
    // rfind with position 0 matches at the start only, so this is a prefix test.
    return name.rfind("level", 0) == 0 && file.extension() == ".json";
}

bool OnDemand::loadFolder(const fs::path& dir, const std::function<bool(const fs::path&)>& later) {
    std::vector<fs::path> now;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") now.push_back(e.path());
    // A folder that cannot be opened gives an empty iteration with ec set, so nothing was
    // gathered.
    if (ec) {
        bool ok = library_.loadFolder(dir);  // tells why it cannot be read
        publish();
        return ok;
    }
    // Directory iteration has no set order; sorting makes loading, and which duplicate comes
    // first, the same on every run.
    std::sort(now.begin(), now.end());
    bool indexed = true;
    std::vector<fs::path> rest;
    for (const auto& file : now) {
        if (!later(file)) {
            rest.push_back(file);
            continue;
        }
        // Only the names are wanted here; a file that does not parse is read at once, so
        // that its problems are told at start like any other's.
        std::string text;
        std::vector<json::Listed> listed;
        if (!readFile(file, text) || !json::listSymbols(text, listed)) {
            indexed = false;
            rest.push_back(file);
            continue;
        }
        std::string path = file.string();
        for (auto& l : listed) {
            // emplace keeps an entry already there, so when two postponed files list the same
            // name, the first in name order is the one read for it.
            if (l.name) byName_.emplace(std::move(*l.name), path);
            if (l.className) byClass_.emplace(std::move(*l.className), path);
        }
        waiting_.push_back(path);
    }
    // The load stands left of the && so that it runs even when indexing a file failed.
    bool ok = library_.load(rest) && indexed;
    publish();
    return ok;
}

// Takes both mutexes itself, so it must be called with neither held. The library is examined under
// loading_ alone, and mutex_ is held just for the inserts, so finds are hardly delayed. published_
// remembers where the last call stopped.
void OnDemand::publish() const {
    std::lock_guard<std::mutex> one(loading_);
    std::vector<std::pair<std::string_view, const stage::SymbolDef*>> names, classes;
    const auto& entries = library_.entries();
    for (; published_ < entries.size(); ++published_) {
        const stage::SymbolDef& d = entries[published_].def;
        // Only the definition the library itself would return is published, so lookups during a
        // read agree with those between reads.
        if (library_.findSymbol(d.name) == &d) names.emplace_back(d.name, &d);
        // A behaviour's class serves many symbols and is linked to none.
        if (!d.className.empty() && library_.findClassSymbol(d.className) == &d) classes.emplace_back(d.className, &d);
    }
    std::lock_guard<std::mutex> lock(mutex_);
    names_.insert(names.begin(), names.end());
    classes_.insert(classes.begin(), classes.end());
}

std::vector<std::string> OnDemand::load(const std::string& file, std::unique_lock<std::mutex>& lock, bool keep) const {
    lock.unlock();
    std::vector<std::string> problems;
    {
        std::lock_guard<std::mutex> one(loading_);
        // errors() grows over the library's life; those from this index on belong to this file.
        size_t before = library_.errors().size();
        // Read ahead, what the read worked with is freed after whoever waits has its symbols.
        library_.keepScratch(keep);
        library_.loadFile(file);
        library_.keepScratch(false);
        for (size_t i = before; i < library_.errors().size(); ++i) problems.push_back(library_.errors()[i].str());
    }
    // Comes while `lock` is still released, since publish locks mutex_ itself.
    publish();
    lock.lock();
    // Only now, with all of it in, do its symbols stop being the file's to read.
    std::erase(waiting_, file);
    std::erase(reading_, file);
    for (auto* index : {&byName_, &byClass_})
        std::erase_if(*index, [&](const auto& e) { return e.second == file; });
    // Waiters may want different files, so all are woken and each checks for its own.
    read_.notify_all();
    if (!keep) return problems;
    kept_.insert(kept_.end(), problems.begin(), problems.end());
    return {};
}

std::vector<std::string> OnDemand::ensureRead(const std::string& file, std::unique_lock<std::mutex>& lock) const {
    // Read elsewhere: its symbols come when all of it is in.
    read_.wait(lock, [&] { return std::find(reading_.begin(), reading_.end(), file) == reading_.end(); });
    // Not waiting any more means it was read, perhaps during the wait above.
    if (std::find(waiting_.begin(), waiting_.end(), file) == waiting_.end()) return {};
    // Marked before load lets the lock go, so that another thread wanting this file waits instead
    // of reading it too.
    reading_.push_back(file);
    return load(file, lock, false);
}

const stage::SymbolDef* OnDemand::find(const std::string& key, const Index& later, bool byClass) const {
    auto look = [&]() -> const stage::SymbolDef* {
        // While a file is read the library changes: what stood before it is looked up.
        if (reading_.empty()) return byClass ? library_.findClassSymbol(key) : library_.findSymbol(key);
        const auto& known = byClass ? classes_ : names_;
        auto it = known.find(key);
        return it == known.end() ? nullptr : it->second;
    };
    std::vector<std::string> tell;
    const stage::SymbolDef* d = nullptr;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Problems kept from finished reads ahead are told by the next find, whatever key it asks
        // for.
        tell.swap(kept_);
        d = look();
        if (!d) {
            auto it = later.find(key);
            if (it != later.end()) {
                std::string file = it->second;  // the index changes as the file is read
                std::vector<std::string> problems = ensureRead(file, lock);
                // A worker may have added more to kept_ while the lock was released in ensureRead;
                // these are told before the problems of the read made here.
                tell.insert(tell.end(), kept_.begin(), kept_.end());
                kept_.clear();
                tell.insert(tell.end(), problems.begin(), problems.end());
                // Can still be null, when the file was indexed but the symbol did not load.
                d = look();
            }
        }
    }
    // Told after the lock is gone, so a log function that looks up a symbol does not deadlock.
    say(tell);
    return d;
}

const stage::SymbolDef* OnDemand::findSymbol(const std::string& name) const { return find(name, byName_, false); }

const stage::SymbolDef* OnDemand::findClassSymbol(const std::string& className) const {
    return find(className, byClass_, true);
}

bool OnDemand::readAhead(const std::string& className) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = byClass_.find(className);
    if (it == byClass_.end()) return false;
    std::string file = it->second;
    // Already being read: true if a worker has it, false if a find is reading it, since
    // takeReadAhead would then have nothing to report.
    if (std::find(reading_.begin(), reading_.end(), file) != reading_.end())
        return std::any_of(ahead_.begin(), ahead_.end(), [&](const Ahead& a) { return a.file == file; });
    reading_.push_back(file);
    // The worker starts once this lets the lock go, so its entry is complete by then.
    Ahead& a = ahead_.emplace_back();
    a.className = className;
    a.file = file;
    try {
        a.worker = std::thread([this, file] {
            std::unique_lock<std::mutex> held(mutex_);
            load(file, held, true);
            held.unlock();
            {
                // load has already woken the waiters, so freeing the scratch delays none of them.
                // mutex_ is released first to keep the order of the two locks.
                std::lock_guard<std::mutex> one(loading_);
                library_.letGoOfScratch();
            }
            held.lock();
            // Found again by file name, as ahead_ may have moved its entries meanwhile; if the
            // destructor emptied it, nothing is marked.
            for (auto& w : ahead_)
                if (w.file == file) w.done = true;
        });
    } catch (const std::system_error&) {
        // No thread to be had: the file is read when first needed, as without reading ahead.
        ahead_.pop_back();
        std::erase(reading_, file);
        return false;
    }
    return true;
}

std::vector<std::string> OnDemand::takeReadAhead() {
    std::vector<std::string> classes, tell;
    std::vector<std::thread> finished;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& a : ahead_)
            if (a.done) {
                classes.push_back(a.className);
                finished.push_back(std::move(a.worker));
            }
        std::erase_if(ahead_, [](const Ahead& a) { return a.done; });
        tell.swap(kept_);
    }
    // done is the last thing a worker sets, so these joins are short.
    for (auto& w : finished) w.join();
    say(tell);
    return classes;
}

std::vector<std::string> OnDemand::takeKept() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    out.swap(kept_);
    return out;
}

void OnDemand::say(const std::vector<std::string>& lines) const {
    // Calling an empty std::function would throw, so without a log the lines are dropped.
    if (!log_) return;
    for (const auto& line : lines) log_(line);
}

std::vector<std::string> OnDemand::waiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return waiting_;
}

}  // namespace assets
