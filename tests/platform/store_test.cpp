/*
 * Exercises the SQLite-backed store against real files in a scratch folder. Changes are held in
 * memory until flush() writes them, so the tests compare three views: the open store, the file as
 * readStoreFile sees it, and the log lines. Most follow one path: seed a file through the store,
 * alter it with raw SQL or raw bytes, open it again, then check which keys survived and what was
 * logged. A file that is damaged as a whole or in part is renamed with a numbered suffix and
 * replaced, whereas a single bad row costs only its key.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <limits>

#include "TempDir.hpp"
#include "platform/SqliteStore.hpp"

namespace platformtest {
namespace {

using namespace platform;
namespace fs = std::filesystem;
using Values = std::map<std::string, StoreValue>;

// Runs SQL on a file behind the store's back, to shape what it finds on disk.
void exec(const fs::path& file, const std::string& sql) {
    // The assertions leave this helper only, not the test that called it, which carries on after
    // recording the failure.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The text is copied before SQLite's buffer is freed, and the database is closed before the
    // result is asserted, so a failed statement leaves no open handle on the file.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

struct StoreTest : ::testing::Test {
    TempDir dir;
    std::vector<std::string> log;
    // Built from dir, so it has to be declared after it: members are initialised in the order of
    // declaration.
    fs::path file = dir.path() / "Lanterns.sqlite";

    // Each call opens the file anew and hands over ownership. The log function refers to the
    // fixture, so the store must be gone before the test object is.
    std::unique_ptr<SqliteStore> open() {
        return std::make_unique<SqliteStore>(dir.path(), "Lanterns", [this](const std::string& l) { log.push_back(l); });
    }
    // With no file this gives a marker entry, so a comparison fails with a readable difference
    // instead of an exception.
    Values onDisk() { return readStoreFile(dir.path(), "Lanterns").value_or(Values{{"<no file>", 0.0}}); }

    // A store file written by the store itself, with these values.
    void seed(const Values& values) {
        // The store is closed when this function ends, so whoever calls open() next starts from
        // the file alone.
        auto store = open();
        for (const auto& [k, v] : values) store->set(k, v);
        ASSERT_TRUE(store->flush());
    }
};

TEST_F(StoreTest, ValuesSurviveReopenExactly) {
    // The extremes of a double are covered: -5e-324 is the smallest step away from zero.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; the literal is already
    // 9007199254740992 before it is stored.
    const Values values = {
        {"level", 6.0},
        {"third", 0.1 + 0.2},  // needs every digit to come back equal
        {"huge", 1e300},
        {"tiny", -5e-324},
        {"whole", 9007199254740993.0},
        {"language", std::string("日本語")},
        {"empty", std::string()},
        {"looks like a number", std::string("12")},
    };
    seed(values);
    auto store = open();
    for (const auto& [k, v] : values) EXPECT_EQ(store->get(k), v) << k;
    // The type is kept next to the value, so the text "12" comes back as a text and is not taken
    // for a number.
    EXPECT_EQ(store->getText("looks like a number"), "12");
    EXPECT_EQ(store->getNumber("looks like a number"), std::nullopt);
    EXPECT_EQ(onDisk(), values);
    // log.front() is evaluated only if the check fails, that is, when there is a line to show.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(StoreTest, RemoveReachesTheDiskOnFlush) {
    seed({{"a", 1.0}, {"b", 2.0}});
    auto store = open();
    store->remove("a");
    EXPECT_FALSE(store->has("a"));
    // Until the flush the removal is known to the open store only.
    EXPECT_TRUE(readStoreFile(dir.path(), "Lanterns")->count("a"));
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(onDisk(), (Values{{"b", 2.0}}));
}

TEST_F(StoreTest, ChangesNotFlushedAreNotOnDisk) {
    seed({{"level", 1.0}});
    {
        // This store goes out of scope without a flush; closing it must drop the changes, not save
        // them.
        auto store = open();
        store->set("level", 2.0);
        store->set("sound", std::string("off"));
        EXPECT_EQ(store->getNumber("level"), 2.0);
        EXPECT_EQ(onDisk(), (Values{{"level", 1.0}}));
    }
    EXPECT_EQ(open()->getNumber("level"), 1.0);
    EXPECT_FALSE(open()->has("sound"));
}

TEST_F(StoreTest, MissingFolderIsCreatedAndNoFileReadsAsNone) {
    fs::path nested = dir.path() / "a" / "b";
    EXPECT_EQ(readStoreFile(nested, "Lanterns"), std::nullopt);
    EXPECT_FALSE(fs::exists(nested)) << "reading must not create anything";

    // Opening, unlike reading, creates both missing levels of folders. No log function is given
    // here.
    SqliteStore store(nested, "Lanterns");
    EXPECT_TRUE(store.onDisk());
    store.set("k", 1.0);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readStoreFile(nested, "Lanterns"), (Values{{"k", 1.0}}));
}

TEST_F(StoreTest, FailedFlushKeepsTheOldFileAndRetries) {
    seed({{"a", 1.0}, {"b", std::string("x")}});
    const std::string before = readBytes(file);

    auto store = open();
    store->set("a", 2.0);
    store->remove("b");
    store->set("c", 3.0);
    int writes = 0;
    // The fault is asked once per write, and true makes that write fail. The three pending writes
    // are an update, a removal and an insertion.
    store->setWriteFault([&] { return ++writes == 2; });  // the second row of three fails

    EXPECT_FALSE(store->flush());
    // Byte for byte the same: the write that succeeded before the fault was undone too.
    EXPECT_EQ(readBytes(file), before);
    EXPECT_EQ(onDisk(), (Values{{"a", 1.0}, {"b", std::string("x")}}));
    // The changes stay in memory after the failure, which is what lets a later flush write them.
    EXPECT_EQ(store->getNumber("a"), 2.0);
    EXPECT_FALSE(store->has("b"));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("could not write Lanterns.sqlite"), std::string::npos) << log[0];

    // Without this reset the count would go on from 2 to 3, never equal 2 again, and the second
    // flush would not fail.
    writes = 0;
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(log.size(), 1u) << "a run of failures is reported once";

    // An empty function takes the fault away; the next flush then writes all three changes
    // together.
    store->setWriteFault({});
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(onDisk(), (Values{{"a", 2.0}, {"c", 3.0}}));
}

// A file the store cannot use is moved aside untouched and the store starts afresh.
struct Damage {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::function<void(const fs::path& file)> make;
    // A piece of the reason that the log line has to contain.
    const char* why;
};

// StoreTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DamagedFile : public StoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, IsKeptAsideAndTheStoreStartsEmpty) {
    GetParam().make(file);
    const std::string original = readBytes(file);
    // With the name ending in 1 taken, the store has to go on to 2 and leave the earlier file as
    // it is.
    fs::path aside = dir.path() / "Lanterns.sqlite.damaged-1";
    writeBytes(aside, "an earlier one");

    {
        auto store = open();
        EXPECT_TRUE(store->onDisk());
        EXPECT_FALSE(store->has("level"));
        // The replacement must be usable at once, not just created.
        store->set("level", 4.0);
        EXPECT_TRUE(store->flush());
    }
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Lanterns.sqlite is damaged"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find(GetParam().why), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("kept aside as Lanterns.sqlite.damaged-2"), std::string::npos) << log[0];
    EXPECT_EQ(readBytes(aside), "an earlier one");
    EXPECT_EQ(readBytes(dir.path() / "Lanterns.sqlite.damaged-2"), original);
    EXPECT_EQ(onDisk(), (Values{{"level", 4.0}}));
}

// A real store with enough rows to span many pages, cut short: SQLite reads none of it.
void truncatedStore(const fs::path& file) {
    {
        // The inner scope closes the store before the file is cut. The first page survives the
        // cut, so SQLite still recognises a database but finds pages missing.
        SqliteStore store(file.parent_path(), "Lanterns");
        for (int i = 0; i < 2000; ++i) store.set("key" + std::to_string(i), std::string(40, 'x'));
        ASSERT_TRUE(store.flush());
    }
    fs::resize_file(file, fs::file_size(file) / 2);
}

// Garbage fails at the file header. The last three are sound databases whose tables do not fit: a
// different table, no key column, and a key column that is not the primary key. The lambda at the
// end takes the test names from Damage::name.
INSTANTIATE_TEST_SUITE_P(
    Store, DamagedFile,
    ::testing::Values(
        Damage{"Garbage", [](const fs::path& f) { writeBytes(f, std::string(3000, '\x5a') + "not sqlite"); },
               "not a database"},
        Damage{"Truncated", truncatedStore, "malformed"},
        Damage{"OtherTable", [](const fs::path& f) { exec(f, "CREATE TABLE prefs (name TEXT, data BLOB)"); },
               "wrong table layout"},
        Damage{"EntriesWithoutKey",
               [](const fs::path& f) { exec(f, "CREATE TABLE entries (name TEXT, kind TEXT, value TEXT)"); },
               "wrong table layout"},
        Damage{"KeyNotPrimary",
               [](const fs::path& f) { exec(f, "CREATE TABLE entries (key TEXT, kind TEXT, value TEXT)"); },
               "wrong table layout"}),
    [](const auto& info) { return std::string(info.param.name); });

// Damage in part of a file: every row outside it is read, the file is kept aside as it
// was, and the new file holds what was read.
struct PartlyDamaged : StoreTest {
    static std::string key(int i) {
        char name[16];
        // Padding to four digits makes text order equal number order, so the keys on one page are
        // neighbours. "key0042" and its terminator take 8 of the 16 bytes.
        std::snprintf(name, sizeof name, "key%04d", i);
        return name;
    }
    // `count` keys of about 100 bytes each: many pages.
    void seedMany(int count) {
        Values values;
        for (int i = 0; i < count; ++i) values[key(i)] = std::string(100, static_cast<char>('a' + i % 26));
        // Sorts after all the "key" names, and gives the tests one number to find among the texts.
        values["timeCount1"] = 75.0;
        seed(values);
    }
    // SQLite keeps the integers of its file header with the high byte first: bytes 10 00 give
    // 0x1000, or 4096. The cast to unsigned char matters where char is signed, as a byte such as
    // a5 would otherwise fill all the higher bits with ones.
    static uint32_t bigEndian(const std::string& bytes, size_t at, int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
        return v;
    }
    // The page size stands in two bytes at offset 16 of the SQLite header.
    static size_t pageSize(const std::string& bytes) { return bigEndian(bytes, 16, 2); }
    void spoilPage(uint32_t page) {
        std::string bytes = readBytes(file);
        size_t size = pageSize(bytes);
        ASSERT_LE(page * size, bytes.size());
        // Pages are numbered from 1, so page p starts at (p - 1) * size: with pages of 4096 bytes,
        // page 3 covers bytes 8192 to 12287.
        std::fill_n(bytes.begin() + static_cast<long>((page - 1) * size), size, '\xa5');
        writeBytes(file, bytes);
    }
    // The pages that hold rows (leaves of the key tree), in file order.
    std::vector<uint32_t> leafPages() {
        std::string bytes = readBytes(file);
        size_t size = pageSize(bytes);
        std::vector<uint32_t> leaves;
        // Page 1 is left out because it begins with the file header, not with a page type. On the
        // others the first byte gives the type, and 0x0a is a leaf of an index tree.
        for (uint32_t p = 2; p * size <= bytes.size(); ++p)
            if (bytes[(p - 1) * size] == 0x0a) leaves.push_back(p);
        return leaves;
    }
    void expectOneLineAbout(const std::string& what) {
        // Must hold before log[0] is read. The suffix 1 below also supposes that the folder held
        // no earlier damaged file.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].find('\n'), std::string::npos) << log[0];
        EXPECT_NE(log[0].find("Lanterns.sqlite is damaged"), std::string::npos) << log[0];
        EXPECT_NE(log[0].find("kept aside as Lanterns.sqlite.damaged-1"), std::string::npos) << log[0];
        EXPECT_NE(log[0].find(what), std::string::npos) << log[0];
    }
};

TEST_F(PartlyDamaged, ADamagedFreePageCostsNoKey) {
    seedMany(300);
    {
        auto store = open();
        // SQLite keeps emptied pages in the file on a free list, which gives this test a page
        // without any row to spoil.
        for (int i = 150; i < 300; ++i) store->remove(key(i));
        ASSERT_TRUE(store->flush());
    }
    // The four bytes at offset 32 of the header hold the first page of the free list, or 0 if
    // there is none.
    const uint32_t firstFree = bigEndian(readBytes(file), 32, 4);
    ASSERT_GT(firstFree, 1u) << "the removed rows should have left free pages";
    spoilPage(firstFree);
    // Read after the spoiling, since the file kept aside must match the damaged state and not the
    // sound one.
    const std::string original = readBytes(file);

    auto store = open();
    for (int i = 0; i < 150; ++i) EXPECT_TRUE(store->has(key(i))) << key(i);
    EXPECT_EQ(store->getNumber("timeCount1"), 75.0);
    // The 150 keys from key0000 to key0149, and timeCount1.
    expectOneLineAbout("151 keys read");
    EXPECT_EQ(readBytes(dir.path() / "Lanterns.sqlite.damaged-1"), original);
    Values disk = onDisk();
    EXPECT_EQ(disk.size(), 151u);
    EXPECT_EQ(std::get<double>(disk["timeCount1"]), 75.0);
}

TEST_F(PartlyDamaged, ADamagedPageCostsOnlyTheKeysOnIt) {
    seedMany(400);
    std::vector<uint32_t> leaves = leafPages();
    ASSERT_GE(leaves.size(), 5u);
    // A leaf from the middle, so that rows on both sides of the damage have to be found.
    spoilPage(leaves[leaves.size() / 2]);
    const std::string original = readBytes(file);

    auto store = open();
    EXPECT_TRUE(store->has(key(0)));
    EXPECT_TRUE(store->has(key(399)));
    EXPECT_EQ(store->getNumber("timeCount1"), 75.0);
    int read = 0;
    for (int i = 0; i < 400; ++i) read += store->has(key(i));
    // Rows are not spread evenly, so up to twice the average of a leaf may be missing. With 12
    // leaves, for example, 400 / 12 gives 33, and at least 400 - 66 = 334 keys must be read.
    EXPECT_GE(read, 400 - 400 / static_cast<int>(leaves.size()) * 2) << "only the rows of one page are lost";
    // Some key has to be missing, or the spoilt page held no rows and the test proved nothing.
    EXPECT_LT(read, 400);
    ASSERT_EQ(log.size(), 1u);
    // One more than the loop counted, for timeCount1.
    expectOneLineAbout(std::to_string(read + 1) + " keys read");
    EXPECT_EQ(readBytes(dir.path() / "Lanterns.sqlite.damaged-1"), original);
    EXPECT_EQ(onDisk().size(), static_cast<size_t>(read + 1));
}

TEST_F(StoreTest, AFileThatCannotBeCreatedSaysWhy) {
    // A name longer than the system allows fails where a read-only folder would, for any user.
    std::string name(300, 'n');
    SqliteStore store(dir.path(), name, [this](const std::string& l) { log.push_back(l); });
    EXPECT_FALSE(store.onDisk());
    ASSERT_EQ(log.size(), 1u);
    // SQLite answers "out of memory" when asked for the error of a null handle; the line has to
    // carry the system's reason instead.
    EXPECT_EQ(log[0].find("out of memory"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("File name too long"), std::string::npos) << log[0];
}

TEST_F(StoreTest, WhatATamperedSchemaHoldsDoesNotRun) {
    seed({{"a", 1.0}});
    // If the triggers ran, the first would abort every insertion and the second would empty the
    // table after an update. The extra table does no harm: the file still counts as sound, and
    // nothing is logged.
    exec(file,
         "CREATE TABLE spoilt (x);"
         "CREATE TRIGGER refuse BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'refused'); END;"
         "CREATE TRIGGER wipe AFTER UPDATE ON entries BEGIN DELETE FROM entries; END;");
    auto store = open();
    EXPECT_EQ(store->getNumber("a"), 1.0);
    store->set("a", 2.0);
    store->set("b", 3.0);
    EXPECT_TRUE(store->flush());
    EXPECT_TRUE(log.empty()) << log[0];
    EXPECT_EQ(onDisk(), (Values{{"a", 2.0}, {"b", 3.0}}));
}

TEST_F(StoreTest, AnEmptyFileIsANewStoreNotDamage) {
    // SQLite takes a file of zero bytes for an empty database, so there is nothing to keep aside.
    writeBytes(file, "");
    auto store = open();
    store->set("a", 1.0);
    EXPECT_TRUE(store->flush());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(fs::exists(dir.path() / "Lanterns.sqlite.damaged-1"));
    EXPECT_EQ(onDisk(), (Values{{"a", 1.0}}));
}

TEST_F(StoreTest, ABadRowCostsOnlyItsOwnKey) {
    seed({{"good", 1.0}, {"kind", 2.0}, {"number", 3.0}, {"suffix", 4.0}, {"blob", std::string("t")},
          {"name", std::string("ok")}});
    // Each key is named after what is wrong with its row. "12abc" begins with a valid number and
    // must still be refused as a whole, not read as 12. x'00ff' is a blob, which a text column
    // stores unchanged.
    exec(file,
         "UPDATE entries SET kind = 'colour' WHERE key = 'kind';"
         "UPDATE entries SET value = 'lots' WHERE key = 'number';"
         "UPDATE entries SET value = '12abc' WHERE key = 'suffix';"
         "UPDATE entries SET value = x'00ff' WHERE key = 'blob';");

    auto store = open();
    EXPECT_EQ(store->getNumber("good"), 1.0);
    EXPECT_EQ(store->getText("name"), "ok");
    for (const char* bad : {"kind", "number", "suffix", "blob"}) EXPECT_FALSE(store->has(bad)) << bad;
    ASSERT_EQ(log.size(), 4u);
    for (const char* bad : {"\"kind\" has an unknown type \"colour\"", "\"number\" has an unreadable number \"lots\"",
                            "\"suffix\" has an unreadable number", "\"blob\" has a value that is not text"}) {
        bool found = false;
        // The order of the four lines is left open, so each text is searched for in all of them.
        for (const auto& line : log) found = found || line.find(bad) != std::string::npos;
        EXPECT_TRUE(found) << bad;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "Lanterns.sqlite.damaged-1")) << "one bad row is not a damaged file";

    store->set("kind", 5.0);  // writing the key again repairs its row
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(open()->getNumber("kind"), 5.0);
}

TEST_F(StoreTest, AFolderThatCannotBeWrittenLeavesAStoreInMemory) {
    writeBytes(dir.path() / "plain", "a file where a folder should be");
    // The parent of "data" is a plain file, so creating the folder fails for any user, whatever
    // the permissions.
    SqliteStore store(dir.path() / "plain" / "data", "Lanterns", [this](const std::string& l) { log.push_back(l); });
    EXPECT_FALSE(store.onDisk());
    store.set("level", 3.0);
    EXPECT_EQ(store.getNumber("level"), 3.0);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    ASSERT_EQ(log.size(), 2u) << "one line for the folder, one for the first failed flush";
    EXPECT_NE(log[0].find("cannot create the folder"), std::string::npos) << log[0];
}

TEST_F(StoreTest, AReadOnlyFolderLeavesAStoreInMemory) {
    fs::path locked = dir.path() / "locked";
    fs::create_directory(locked);
    // The folder can be listed and entered, but nothing can be created in it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    // A superuser may write in spite of the mode bits; the test would then prove nothing and is
    // skipped.
    if (access(locked.c_str(), W_OK) == 0) {
        fs::permissions(locked, fs::perms::owner_all);
        GTEST_SKIP() << "permissions do not bind this user";
    }
    SqliteStore store(locked, "Lanterns", [this](const std::string& l) { log.push_back(l); });
    store.set("level", 3.0);
    EXPECT_EQ(store.getNumber("level"), 3.0);
    EXPECT_FALSE(store.flush());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].find("out of memory"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("Permission denied"), std::string::npos) << log[0];
    fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(StoreTest, ADamagedFileThatCannotBeMovedIsLeftAlone) {
    // A read-only folder holding a damaged file: where permissions bind, the rename fails.
    fs::path locked = dir.path() / "locked";
    fs::create_directory(locked);
    writeBytes(locked / "Lanterns.sqlite", std::string(1000, '\x01'));
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    if (access(locked.c_str(), W_OK) == 0) {
        fs::permissions(locked, fs::perms::owner_all);
        GTEST_SKIP() << "permissions do not bind this user";
    }
    {
        SqliteStore store(locked, "Lanterns", [this](const std::string& l) { log.push_back(l); });
        // Gives the flush something to write, so its failure shows that the damaged file was not
        // replaced.
        store.set("a", 1.0);
        EXPECT_FALSE(store.flush());
    }
    // TempDir can delete the file inside only once the folder is writable again, so this comes
    // before the assertion that could end the test.
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(readBytes(locked / "Lanterns.sqlite"), std::string(1000, '\x01'));
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log[0].find("could not be kept aside"), std::string::npos) << log[0];
}

TEST_F(StoreTest, NotANumberAndInfinityComeBack) {
    seed({{"inf", std::numeric_limits<double>::infinity()}, {"nan", std::nan("")}});
    auto store = open();
    EXPECT_EQ(store->getNumber("inf"), std::numeric_limits<double>::infinity());
    // Makes sure that there is a value before the next line dereferences it.
    ASSERT_TRUE(store->getNumber("nan"));
    // NaN is not equal even to itself, so it needs isnan; infinity can be compared directly.
    EXPECT_TRUE(std::isnan(*store->getNumber("nan")));
}

}  // namespace
}  // namespace platformtest
