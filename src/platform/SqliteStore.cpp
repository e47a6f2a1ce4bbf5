/*
 * Keeps a key-value store in memory with an SQLite file behind it. Opening loads the rows into
 * values_; reads and changes then touch memory only, and set() and remove() note the key in
 * pending_, from which flush() writes in one transaction. A damaged file is read as far as
 * possible, renamed aside and replaced by a new one. A file that cannot be opened or checked for
 * another reason is left alone, and the store works without it. readStoreFile() shares the checks
 * and the row reader but opens the file read-only.
 */
#include "platform/SqliteStore.hpp"

#include <sqlite3.h>

#include <charconv>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace platform {

namespace {

// Numbers are stored as text too, with kind telling them apart. WITHOUT ROWID keeps the rows in
// the tree of the primary key, so loadRows() walks the table itself in key order, from either end.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";
constexpr const char* kNumber = "number";
constexpr const char* kText = "text";

// Owns one prepared statement and finalizes it on leaving scope, after a failed prepare as well,
// since finalizing null does nothing. Copying is off because two owners would finalize the same
// statement. The database must stay open until the Statement is gone.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
    int rc() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

    std::string column(int i) const {
        // The text is fetched before its length, so that sqlite3_column_bytes() measures that
        // UTF-8 form. Using the length keeps zero bytes inside a value; SQL NULL comes back as an
        // empty string.
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))) : std::string();
    }

private:
    // Has to stay declared before rc_: members are initialized in order of declaration, and the
    // prepare in rc_'s initializer writes stmt_. The other way round, the null here would
    // overwrite the statement.
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

// Damage is what makes a file unusable as a store for good; anything else (a lock, a
// permission) may pass, so such a file is left where it is.
bool isDamage(int rc) {
    // Extended codes carry the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string describe(sqlite3* db, int rc) {
    int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB) return "not a database";
    if (primary == SQLITE_CORRUPT) return "malformed";
    return sqlite3_errmsg(db);
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// A report is one line of the log, whatever the file or a key in it holds: SQLite's own
// verdicts run over several lines.
std::string oneLine(std::string s) {
    // "a\n\nb" becomes "a; b": the first newline adds "; ", the second finds a space at the end
    // and adds nothing. Control characters at the front are dropped, and the last loop takes off a
    // separator left at the end.
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        if (!control)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += c == '\n' ? "; " : " ";
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == ';')) out.pop_back();
    return out;
}

// What SQLite says, and what the system said under it ("unable to open database file:
// Permission denied").
std::string openError(sqlite3* db) {
    if (!db) return "out of memory";
    std::string why = sqlite3_errmsg(db);
    if (int e = sqlite3_system_errno(db)) why += std::string(": ") + std::strerror(e);
    return why;
}

struct Check {
    std::string problem;  // empty when the file can be used
    bool damaged = false;
    bool blank = false;   // a database with no tables yet
};

// Sorts a file into the outcomes open() acts on: usable, blank, damaged, or a problem that may
// pass. SQLite puts off reading the file when it opens it, so one that is no database is found out
// by the first statement here.
Check checkFile(sqlite3* db) {
    Check result;
    auto fail = [&](int rc) {
        result.problem = describe(db, rc);
        result.damaged = isDamage(rc);
        return result;
    };

    Statement quick(db, "PRAGMA quick_check");
    if (!quick.ok()) return fail(quick.rc());
    int rc = sqlite3_step(quick.get());
    if (rc != SQLITE_ROW) return fail(rc);
    if (auto verdict = quick.column(0); verdict != "ok") {
        result.problem = "fails quick_check: " + verdict;
        result.damaged = true;
        return result;
    }

    Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!tables.ok()) return fail(tables.rc());
    bool any = false, entries = false;
    while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW) {
        any = true;
        entries = entries || tables.column(0) == "entries";
    }
    // The loop also ends on an error, and then the flags rest on part of the list; only
    // SQLITE_DONE means that all tables were seen.
    if (rc != SQLITE_DONE) return fail(rc);
    // An empty file passes as a database without tables. That is not damage: open() just creates
    // the table in it.
    if (!any) {
        result.blank = true;
        return result;
    }
    if (!entries) {
        result.problem = "wrong table layout: no table entries";
        result.damaged = true;
        return result;
    }

    // Exactly key, kind, value with key as the primary key: the flush relies on it.
    Statement columns(db, "PRAGMA table_info(entries)");
    if (!columns.ok()) return fail(columns.rc());
    std::vector<std::string> names;
    bool keyIsPrimary = false;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        names.push_back(columns.column(1));
        if (names.back() == "key") keyIsPrimary = sqlite3_column_int(columns.get(), 5) == 1;
    }
    if (rc != SQLITE_DONE) return fail(rc);
    if (names != std::vector<std::string>{"key", "kind", "value"} || !keyIsPrimary) {
        result.problem = "wrong table layout: entries does not hold key, kind, value";
        result.damaged = true;
    }
    return result;
}

std::string formatNumber(double v) {
    char buf[64];
    // to_chars writes the shortest text that reads back as the same double, whatever the locale:
    // 3.0 gives "3" and 0.1 gives "0.1". That needs far fewer than 64 characters.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end);
}

std::optional<double> parseNumber(const std::string& text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be the number: "12x" stops before its end, " 5" fails at the space and
    // "1e999" is out of range, so all three give nullopt.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

struct Loaded {
    std::string problem;  // empty when every row was read
    bool damaged = false;
};

// Reads the rows in the order of `sql` until the end or the first error; a bad row is
// reported and skipped, the others still load. Keys already in `values` are not read again.
Loaded scanRows(sqlite3* db, const char* sql, const std::string& label, std::map<std::string, StoreValue>& values,
                const LineSink& log) {
    Loaded result;
    Statement rows(db, sql);
    if (!rows.ok()) {
        result.problem = describe(db, rows.rc());
        result.damaged = isDamage(rows.rc());
        return result;
    }
    auto skip = [&](const std::string& key, const std::string& what) {
        if (log) log(oneLine("store: " + label + ": key " + inQuotes(key) + " " + what + "; treated as absent"));
    };
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = rows.get();
        std::string key = rows.column(0);
        // On the second scan this passes over rows the first one took, so they are not parsed
        // again.
        if (values.count(key)) continue;
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) {
            skip(key, "is not text");
            continue;
        }
        std::string kind = rows.column(1);
        bool valueIsText = sqlite3_column_type(s, 2) == SQLITE_TEXT;
        std::string value = rows.column(2);
        if (kind == kNumber) {
            auto number = valueIsText ? parseNumber(value) : std::nullopt;
            if (!number) {
                skip(key, "has an unreadable number " + inQuotes(value));
                continue;
            }
            values[key] = *number;
        } else if (kind == kText) {
            if (!valueIsText) {
                skip(key, "has a value that is not text");
                continue;
            }
            values[key] = std::move(value);
        } else {
            skip(key, "has an unknown type " + inQuotes(kind));
        }
    }
    if (rc != SQLITE_DONE) {
        result.problem = describe(db, rc);
        result.damaged = isDamage(rc);
    }
    return result;
}

// Every row that can be read. A damaged page stops a scan where it lies, so the rows
// beyond it are read from the other end.
Loaded loadRows(sqlite3* db, const std::string& label, std::map<std::string, StoreValue>& values,
                const LineSink& log) {
    Loaded result = scanRows(db, "SELECT key, kind, value FROM entries ORDER BY key", label, values, log);
    // With keys a to z and a bad page around m, the first scan yields the keys before it and this
    // one those after it. The first scan's result is returned, as it names the damage.
    if (result.damaged) scanRows(db, "SELECT key, kind, value FROM entries ORDER BY key DESC", label, values, log);
    return result;
}

sqlite3* openFile(const fs::path& file, int flags, std::string* error = nullptr) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        if (error) *error = openError(db);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    // The file is the player's to tamper with: whatever its schema holds (triggers, views,
    // functions) runs none of it, and SQL cannot corrupt it further.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_exec(db, "PRAGMA cell_size_check = ON", nullptr, nullptr, nullptr);
    return db;
}

bool missing(const fs::path& p) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link counts as present. So does a
    // path that cannot be looked at, which is then not taken for a new file.
    return fs::symlink_status(p, ec).type() == fs::file_type::not_found;
}

}  // namespace

SqliteStore::SqliteStore(fs::path dataDir, std::string name, LineSink log)
    : dir_(std::move(dataDir)), name_(std::move(name)), log_(std::move(log)) {
    file_ = dir_ / (name_ + ".sqlite");
    open();
}

// Closes without flushing, so changes still in pending_ are lost. Closing null does nothing.
SqliteStore::~SqliteStore() { sqlite3_close(db_); }

void SqliteStore::report(const std::string& line) const {
    if (log_) log_(oneLine(line));
}

void SqliteStore::open() {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) {
        report("store: cannot create the folder " + dir_.string() + " (" + ec.message() +
               "); changes stay in memory");
        return;
    }
    if (missing(file_)) {
        openFresh();
        return;
    }

    const std::string label = file_.filename().string();
    std::string error;
    db_ = openFile(file_, SQLITE_OPEN_READWRITE, &error);
    if (!db_) {
        report("store: cannot open " + label + " (" + error + "); changes stay in memory");
        return;
    }
    Check check = checkFile(db_);
    if (check.damaged) {
        // Damage in one place leaves the rest readable: what can be read comes along.
        loadRows(db_, label, values_, log_);
        keepAside(check.problem);
        return;
    }
    if (!check.problem.empty()) {
        report("store: cannot read " + label + " (" + check.problem + "); changes stay in memory");
        // With db_ null, a later flush() with changes fails, so the file that could not be read is
        // not written over.
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    if (check.blank) {
        if (sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
            report("store: cannot write " + label + " (" + sqlite3_errmsg(db_) + "); changes stay in memory");
            sqlite3_close(db_);
            db_ = nullptr;
        }
        return;
    }
    Loaded loaded = loadRows(db_, label, values_, log_);
    // Damage the check did not find can still turn up while rows are read, and is handled the same
    // way.
    if (loaded.damaged) {
        keepAside(loaded.problem);
    } else if (!loaded.problem.empty()) {
        report("store: could not read all of " + label + " (" + loaded.problem + "); kept what was read");
    }
}

bool SqliteStore::openFresh() {
    const std::string label = file_.filename().string();
    std::string error;
    db_ = openFile(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &error);
    if (db_ && sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    if (db_) error = openError(db_);
    report("store: cannot create " + (dir_ / label).string() + " (" + error + "); changes stay in memory");
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
}

void SqliteStore::keepAside(const std::string& why) {
    // The handle must be closed before the rename, or SQLite would go on working with the renamed
    // file.
    sqlite3_close(db_);
    db_ = nullptr;
    const std::string label = file_.filename().string();

    // What could be read from the damaged file is the store from now on.
    for (const auto& [key, value] : values_) pending_.insert(key);
    const std::string read = values_.empty() ? "" : ", " + std::to_string(values_.size()) + " keys read from it";

    fs::path aside;
    for (int n = 1;; ++n) {
        // Tries .damaged-1, .damaged-2 and so on until neither the file nor its journal name is
        // taken, since a rename may replace an existing file.
        aside = dir_ / (label + ".damaged-" + std::to_string(n));
        if (missing(aside) && missing(aside.string() + "-journal")) break;
    }
    std::error_code ec;
    fs::rename(file_, aside, ec);
    if (ec) {
        report("store: " + label + " is damaged (" + why + ") and could not be kept aside (" + ec.message() + ")" +
               read + "; changes stay in memory");
        return;
    }
    // A journal left beside the old file would be replayed into the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        fs::path side = file_.string() + suffix;
        if (!missing(side)) fs::rename(side, aside.string() + suffix, ec);
    }
    report("store: " + label + " is damaged (" + why + "); kept aside as " + aside.filename().string() +
           (values_.empty() ? "; starting empty" : read + " into a new " + label));
    // Writes the rescued values at once, as all their keys are in pending_; if that fails, they
    // stay there for a later flush().
    if (openFresh() && !values_.empty()) flush();
}

bool SqliteStore::has(const std::string& key) const { return values_.count(key) != 0; }

std::optional<StoreValue> SqliteStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void SqliteStore::set(const std::string& key, StoreValue value) {
    values_[key] = std::move(value);
    // Only the key is noted; flush() takes the value as it is then, so three set() calls for one
    // key write one row.
    pending_.insert(key);
}

void SqliteStore::remove(const std::string& key) {
    values_.erase(key);
    pending_.insert(key);
}

// Gives true when nothing is pending, even with no file. A run of failures is reported once:
// failing_ stays set until a write succeeds, so repeated flushes on a full disk do not fill the
// log. pending_ is cleared only after the commit.
bool SqliteStore::flush() {
    if (pending_.empty()) return true;
    std::string error = db_ ? writePending() : "the store lives in memory only";
    if (error.empty()) {
        pending_.clear();
        failing_ = false;
        return true;
    }
    if (!failing_) {
        failing_ = true;
        report("store: could not write " + file_.filename().string() + " (" + error + "); changes kept in memory");
    }
    return false;
}

std::string SqliteStore::writePending() {
    std::string error;
    auto failed = [&] {
        error = sqlite3_errmsg(db_);
        return false;
    };
    // IMMEDIATE takes the write lock at the start, so a lock held elsewhere shows here and not
    // halfway through the keys.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return sqlite3_errmsg(db_);
    // A lambda, so that both statements are finalized before the rollback below and each failure
    // inside leaves by one path.
    bool ok = [&] {
        Statement upsert(db_,
                         "INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3)"
                         " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        Statement erase(db_, "DELETE FROM entries WHERE key = ?1");
        if (!upsert.ok() || !erase.ok()) return failed();
        for (const std::string& key : pending_) {
            if (writeFault_ && writeFault_()) {
                error = "write fault";
                return false;
            }
            auto it = values_.find(key);
            sqlite3_stmt* s = it == values_.end() ? erase.get() : upsert.get();
            // A statement that has been stepped has to be reset before it takes new bindings.
            sqlite3_reset(s);
            sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (it != values_.end()) {
                bool number = std::holds_alternative<double>(it->second);
                std::string value = number ? formatNumber(std::get<double>(it->second)) : std::get<std::string>(it->second);
                sqlite3_bind_text(s, 2, number ? kNumber : kText, -1, SQLITE_STATIC);
                sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
            }
            if (sqlite3_step(s) != SQLITE_DONE) return failed();
        }
        return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK || failed();
    }();
    // SQLite may end the transaction itself after some errors, such as a full disk, and ROLLBACK
    // would then fail; autocommit being off shows that one is still open.
    if (!ok && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return error;
}

std::optional<std::map<std::string, StoreValue>> readStoreFile(const fs::path& dataDir, const std::string& name,
                                                               const LineSink& log) {
    const fs::path file = dataDir / (name + ".sqlite");
    // nullopt means only that there is no file; one that cannot be read gives an empty map.
    if (missing(file)) return std::nullopt;
    const std::string label = file.filename().string();
    std::map<std::string, StoreValue> values;

    std::string error;
    sqlite3* db = openFile(file, SQLITE_OPEN_READONLY, &error);
    if (!db) {
        if (log) log(oneLine("store: cannot open " + label + " (" + error + "); read as empty"));
        return values;
    }
    Check check = checkFile(db);
    if (check.damaged) {
        loadRows(db, label, values, log);
        if (log) log(oneLine("store: " + label + " is damaged (" + check.problem + "); read what could be read"));
    } else if (!check.problem.empty()) {
        if (log) log(oneLine("store: cannot read " + label + " (" + check.problem + "); read as empty"));
    } else if (!check.blank) {
        Loaded loaded = loadRows(db, label, values, log);
        if (!loaded.problem.empty() && log)
            log(oneLine("store: could not read all of " + label + " (" + loaded.problem + ")"));
    }
    sqlite3_close(db);
    return values;
}

}  // namespace platform
