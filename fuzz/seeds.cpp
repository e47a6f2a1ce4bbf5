// fuzz-seeds SOURCE OUT: writes each fuzz target's starting corpus from the project's
// real files into OUT/<target>/. Large asset files are cut into one file per symbol and
// template, so that the fuzzer starts from inputs it can mutate quickly.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/SqliteStore.hpp"

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// Builds six seed folders, one for each Corpus made in main, which drops oversized and repeated
// inputs and numbers the rest. Asset files are added whole and then taken apart, and their path,
// colour and expression strings go to the path corpus. Store seeds are database files written
// through SqliteStore in a temporary folder and read back; settings, language and script files are
// taken as they are. The run fails if a corpus ends up empty.
constexpr size_t kMaxSeed = 64 * 1024;

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Corpus {
public:
    Corpus(const fs::path& out, const std::string& target) : dir_(out / target) { fs::create_directories(dir_); }
    void add(const std::string& bytes) {
        // Size is tested before the insert, so an oversized input is never remembered and size()
        // counts just the seeds kept.
        if (bytes.size() > kMaxSeed || !seen_.insert(bytes).second) return;
        char name[32];
        // Numbered after the insert, so the first file is seed-00001.
        std::snprintf(name, sizeof name, "seed-%05zu", seen_.size());
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    size_t size() const { return seen_.size(); }

private:
    fs::path dir_;
    std::set<std::string> seen_;
};

std::vector<fs::path> filesIn(const fs::path& dir, const std::string& ext) {
    std::vector<fs::path> out;
    // With the error code, a missing folder gives an empty list instead of an exception.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
    // Directory order is unspecified; sorting keeps seed numbers the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

// Every string value under `key` anywhere in the document, and every string that
// holds `mark`.
void strings(const ordered_json& j, const std::function<void(const std::string& key, const std::string& s)>& fn,
             const std::string& key = "") {
    if (j.is_string()) {
        fn(key, j.get<std::string>());
    } else if (j.is_array()) {
        // Array elements keep the array's own key, so {"fill": ["a", "b"]} reports "fill" twice.
        for (const auto& v : j) strings(v, fn, key);
    } else if (j.is_object()) {
        for (const auto& [k, v] : j.items()) strings(v, fn, k);
    }
}

void assetSeeds(const fs::path& src, const fs::path& out, Corpus& assets, Corpus& path) {
    std::vector<fs::path> files = filesIn(src / "assets", ".json");
    for (const char* sub : {"tests/assets/fixtures/good", "tests/assets/fixtures/bad"})
        for (auto& f : filesIn(src / sub, ".json")) files.push_back(f);
    for (const auto& f : files) {
        std::string text = read(f);
        assets.add(text);
        // No exceptions, comments allowed: a file that fails to parse comes back discarded, yet is
        // still a seed through the whole text added above.
        ordered_json doc = ordered_json::parse(text, nullptr, false, true);
        if (doc.is_discarded() || !doc.is_object()) continue;
        ordered_json templates = doc.value("templates", ordered_json::array());
        std::string shared = templates.dump();
        for (const auto& t : templates) assets.add(ordered_json{{"templates", {t}}}.dump(1));
        for (const auto& s : doc.value("symbols", ordered_json::array())) {
            ordered_json one = {{"symbols", {s}}};
            // Templates go along with each symbol while their compact dump is under 8192 bytes;
            // larger ones would swell every symbol's seed.
            if (shared.size() < 8 * 1024) one["templates"] = templates;
            assets.add(one.dump(1));
        }
        strings(doc, [&](const std::string& key, const std::string& s) {
            if (key == "path" || key == "fill" || key == "color" || s.find('$') != std::string::npos ||
                (!s.empty() && s[0] == '#'))
                path.add(s);
        });
    }
    (void)out;
}

void storeSeeds(Corpus& store) {
    // mkdtemp rewrites the X's in place, so it needs a writable string. On failure the store
    // corpus stays empty and main returns 1.
    std::string pattern = (fs::temp_directory_path() / "escape-seeds-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    fs::path dir = pattern;
    auto make = [&](const std::function<void(platform::SqliteStore&)>& fill) {
        // A fresh folder for each store, so keys of the one before don't carry over.
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            // The inner scope destroys the store before its file is read.
            platform::SqliteStore s(dir, "Lanterns");
            fill(s);
            s.flush();
        }
        store.add(read(dir / "Lanterns.sqlite"));
    };
    // The shell's keys, as a player's progress leaves them.
    make([](platform::SqliteStore& s) {
        s.set("strloc", 8.0);
        s.set("loc1", std::string("Français"));
        s.set("loc2", 8.0);
        s.set("selectCnt", 7.0);
        for (int n = 1; n <= 7; ++n) {
            // Scores fall as n grows: n = 1 stores 5000000 / 41, about 121951.2, beside a time of
            // 41.
            s.set("gameScore" + std::to_string(n), 5000000.0 / (40 + n));
            s.set("timeCount" + std::to_string(n), 40.0 + n);
        }
    });
    make([](platform::SqliteStore& s) { s.set("timeCount3", 50.0); });
    // Enough keys for several pages, some removed again: free pages too.
    make([](platform::SqliteStore& s) {
        for (int i = 0; i < 120; ++i) s.set("key" + std::to_string(i), std::string(60, 'a' + i % 26));
        s.flush();
        for (int i = 0; i < 120; i += 2) s.remove("key" + std::to_string(i));
    });
    fs::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz-seeds SOURCE OUT\n");
        return 2;
    }
    fs::path src = argv[1], out = argv[2];
    // Must come before the Corpus constructors, which create the folders. Everything under OUT is
    // deleted, so OUT can't be a folder that holds anything worth keeping.
    fs::remove_all(out);

    Corpus assets(out, "assets"), path(out, "path"), settings(out, "settings"), lang(out, "lang"), store(out, "store"),
        script(out, "script");
    assetSeeds(src, out, assets, path);
    settings.add(read(src / "config/settings.json"));
    for (auto& f : filesIn(src / "assets/lang", ".txt")) lang.add(read(f));
    storeSeeds(store);
    for (const char* dir : {"tests/driver/scripts", "bench"})
        for (auto& f : filesIn(src / dir, ".txt")) script.add(read(f));

    std::printf("fuzz-seeds: assets %zu, path %zu, settings %zu, lang %zu, store %zu, script %zu\n", assets.size(),
                path.size(), settings.size(), lang.size(), store.size(), script.size());
    return assets.size() && path.size() && settings.size() && lang.size() && store.size() && script.size() ? 0 : 1;
}
