#pragma once

// The local store on disk: <dataDir>/<name>.sqlite, one table of key, kind, value.
//
// Everything is read into memory when the store opens; set() and remove() change memory
// only, and flush() writes the keys changed since the last flush in one transaction, so
// the file always holds either the old or the new values, never a mix.
//
// It never gives up on the player: a file that is not a sound store is renamed aside
// (<name>.sqlite.damaged-<n>, never overwritten or deleted) and the store starts afresh
// from what could still be read of it (every row outside the damaged pages); a single
// unreadable row costs only its own key; a folder that cannot be written leaves
// a store that works in memory and whose flush() returns false. Each problem is reported
// once, as one line, through the log sink.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/Services.hpp"

typedef struct sqlite3 sqlite3;

namespace platform {

class SqliteStore : public Store {
public:
    SqliteStore(std::filesystem::path dataDir, std::string name, LineSink log = {});
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool has(const std::string& key) const override;
    std::optional<StoreValue> get(const std::string& key) const override;
    void set(const std::string& key, StoreValue value) override;
    void remove(const std::string& key) override;
    bool flush() override;

    // False when the store lives in memory only (its file could not be opened).
    bool onDisk() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

    // For tests: called before each row is written inside a flush; returning true makes
    // that write fail, as a full disk would.
    void setWriteFault(std::function<bool()> fault) { writeFault_ = std::move(fault); }

private:
    void open();
    bool openFresh();
    void keepAside(const std::string& why);
    std::string writePending();  // the error, empty when written
    void report(const std::string& line) const;

    std::filesystem::path dir_;
    std::string name_;
    std::filesystem::path file_;
    LineSink log_;
    sqlite3* db_ = nullptr;
    std::map<std::string, StoreValue> values_;
    std::set<std::string> pending_;  // keys changed since the last good flush
    bool failing_ = false;           // the last flush failed; report only the first
    std::function<bool()> writeFault_;
};

// The store file as it is on disk, without changing it (for the driver's checks): nullopt
// when there is no file; an unreadable file reads as empty, with a line through log.
std::optional<std::map<std::string, StoreValue>> readStoreFile(const std::filesystem::path& dataDir,
                                                               const std::string& name,
                                                               const LineSink& log = {});

}  // namespace platform
