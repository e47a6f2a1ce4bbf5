// A store file of any bytes: opening it reads what can be read and never fails the game;
// the values the shell loads, a write and a flush then work on what came of it.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/SqliteStore.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path& folder() {
    static const fs::path dir = [] {
        fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "escape-fuzz-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern);
    }();
    return dir;
}

void empty(const fs::path& dir) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& dir = folder();
    empty(dir);
    std::ofstream(dir / "Lanterns.sqlite", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    {
        platform::LineSink log = [](const std::string& line) {
            if (line.find('\n') != std::string::npos) std::abort();
        };
        platform::SqliteStore store(dir, "Lanterns", log);
        for (const char* key : {"strloc", "loc1", "loc2", "selectCnt", "gameScore1", "timeCount1", "timeCount7"}) {
            (void)store.getNumber(key);
            (void)store.getText(key);
        }
        store.set("gameScore1", 5000.0);
        store.set("loc1", std::string("English"));
        store.flush();
        (void)platform::readStoreFile(dir, "Lanterns", log);
    }
    empty(dir);
    return 0;
}
