// A batch's symbols read in parts on a few threads, joined in file order into exactly what
// one reader of the whole batch makes: the same symbols in the same order, the same
// problems, the same lists of shapes shared. Each part has its own reader and scratch;
// nothing of the library changes until the parts are joined.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "assets/LibraryImpl.hpp"

namespace assets {
namespace {

constexpr size_t kPartsPerThread = 2;

struct Part {
    size_t from = 0, to = 0;  // of the work
    json::Arena arena;
    Record record;
    std::unique_ptr<Reader> reader;
};

// What reading a value takes, roughly: its tree and texts, with the body of each prop it
// places and of each template it uses, as each is worked out for it unless the same
// arguments were given before. Each definition's cost is counted once, and as nothing
// while being counted, so that one that contains itself ends.
class Costs {
public:
    explicit Costs(const Library::Impl& lib) : lib_(lib) {}

    size_t of(const json::Node& n) {
        size_t cost = 1;
        if (n.isString()) {
            cost += n.text().size() / 4;  // path data is read number by number
        } else if (n.isArray()) {
            for (const auto& v : n) cost += of(v);
        } else if (n.isObject()) {
            for (size_t i = 0; i < n.size(); ++i) {
                std::string_view k = n.keyAt(i);
                const json::Node& v = n.valueAt(i);
                if (v.isString() && (k == "symbol" || k == "use"))
                    cost += definition(k == "symbol" ? lib_.props : lib_.templates, v.text());
                else
                    cost += of(v);
            }
        }
        return cost;
    }

private:
    size_t definition(const std::unordered_map<std::string, Definition>& defs, std::string_view name) {
        auto d = defs.find(std::string(name));
        if (d == defs.end()) return 1;
        auto [it, fresh] = known_.try_emplace(&d->second, 0);
        if (!fresh) return it->second;
        // No deeper than a reader expands them: a chain of props thousands long is no
        // stack's depth of counting.
        if (depth_ >= Reader::kMaxNesting) return 1;
        ++depth_;
        size_t cost = of(d->second.body);  // counting the body may add to known_
        --depth_;
        known_[&d->second] = cost;
        return cost;
    }

    const Library::Impl& lib_;
    size_t depth_ = 0;
    std::unordered_map<const Definition*, size_t> known_;
};

// Contiguous parts of about the same cost.
std::vector<std::pair<size_t, size_t>> split(const Library::Impl& lib, const std::vector<PartRead>& work,
                                             size_t parts) {
    Costs costs(lib);
    std::vector<size_t> size(work.size());
    size_t total = 0;
    for (size_t i = 0; i < work.size(); ++i) total += size[i] = costs.of(*work[i].obj);
    std::vector<std::pair<size_t, size_t>> out;
    size_t from = 0, sum = 0;
    for (size_t i = 0; i < work.size(); ++i) {
        sum += size[i];
        size_t left = work.size() - i - 1;
        size_t partsLeft = parts - out.size() - 1;
        if (partsLeft > 0 && (sum * parts >= total * (out.size() + 1) || left == partsLeft)) {
            out.emplace_back(from, i + 1);
            from = i + 1;
        }
    }
    out.emplace_back(from, work.size());
    return out;
}

void readOne(Reader& reader, const PartRead& w) {
    Reader::Context ctx{&w.src->file, &w.src->dir, w.entry->def.name, false, {}};
    json::Where root{nullptr, {}, -1, w.entry->origin.pointer};
    reader.readSymbol(*w.obj, ctx, root, *w.entry);
}

void readPart(Library::Impl& lib, const std::vector<PartRead>& work, Part& part) {
    part.reader = std::make_unique<Reader>(lib, part.arena);
    part.reader->recordInto(&part.record);
    for (size_t i = part.from; i < part.to; ++i) readOne(*part.reader, work[i]);
    // What the reader keeps to work a part out is not needed to join it: the record holds
    // the lists it made.
    part.reader.reset();
    part.arena = json::Arena{};
}

void letGoOf(Part& part) {
    part.reader.reset();
    part.record = Record{};
    part.arena = json::Arena{};
}

void readAlone(Reader& reader, const std::vector<PartRead>& work) {
    for (const auto& w : work) readOne(reader, w);
}

}  // namespace

void readInParts(Library::Impl& lib, Reader& reader, const std::vector<PartRead>& work) {
    size_t threads = std::min<size_t>(lib.readThreads, work.size());
    if (threads < 2) {
        readAlone(reader, work);
        return;
    }
    // More parts than threads, taken as threads come free: a part that takes long holds
    // up less. Each part works out again what the parts before it did, so not many more.
    size_t parts = std::min(work.size(), threads * kPartsPerThread);
    std::vector<Part> part(parts);
    ++lib.readCounts.inParts;
    auto bounds = split(lib, work, parts);
    for (size_t k = 0; k < parts; ++k) part[k].from = bounds[k].first, part[k].to = bounds[k].second;

    // The crew reads the parts; this thread joins each in turn once it is read, while the
    // crew reads the later ones, and the crew lets each go once it is joined.
    std::mutex mutex;
    std::condition_variable read, joinedUpTo;
    std::vector<char> done(parts, 0);
    size_t joinedParts = 0;
    std::atomic<size_t> next{0};
    auto run = [&](bool letGo) {
        std::vector<size_t> mine;
        for (size_t k; (k = next.fetch_add(1)) < parts;) {
            readPart(lib, work, part[k]);
            mine.push_back(k);
            std::lock_guard<std::mutex> lock(mutex);
            done[k] = 1;
            read.notify_all();
        }
        if (!letGo) return;
        for (size_t k : mine) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                joinedUpTo.wait(lock, [&] { return joinedParts > k; });
            }
            letGoOf(part[k]);
        }
    };
    std::vector<std::thread> crew;
    for (size_t t = 0; t < threads; ++t) {
        try {
            crew.emplace_back(run, true);
        } catch (const std::system_error&) {
            break;  // fewer threads: those there take what is left
        }
    }
    if (crew.empty()) run(false);

    size_t entriesBefore = lib.entries.size(), errorsBefore = lib.errors.size();
    auto placesBefore = lib.reportedPlaces;
    bool joined = true;
    size_t expansions = 0, templateShapes = 0;
    for (size_t k = 0; k < parts; ++k) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            read.wait(lock, [&] { return done[k] != 0; });
        }
        // What one reader would have counted stays within the limits while all parts
        // together do; past them, the limits are met where one reader meets them.
        expansions += part[k].record.expansions;
        templateShapes += part[k].record.templateShapes;
        joined = joined && expansions <= Reader::kMaxExpansions && templateShapes <= Reader::kMaxTemplateShapes;
        if (joined) {
            std::vector<Library::Entry*> symbols;
            for (size_t i = part[k].from; i < part[k].to; ++i) symbols.push_back(work[i].entry);
            joined = reader.join(part[k].record, symbols);
        }
        // The lists a part made are its own: none of the later parts holds them.
        reader.endJoin();
        if (crew.empty()) {
            letGoOf(part[k]);
            continue;
        }
        std::lock_guard<std::mutex> lock(mutex);
        joinedParts = k + 1;
        joinedUpTo.notify_all();
    }
    for (auto& t : crew) t.join();
    if (joined) {
        reader.publishJoined();
        return;
    }

    // A part read something otherwise than one reader would (two arguments spelled alike,
    // a limit met): the batch is read again in one.
    ++lib.readCounts.againInOne;
    while (lib.entries.size() > entriesBefore) lib.entries.pop_back();
    lib.errors.erase(lib.errors.begin() + static_cast<std::ptrdiff_t>(errorsBefore), lib.errors.end());
    lib.reportedPlaces = std::move(placesBefore);
    reader.forgetBatch();
    for (const auto& w : work) {
        stage::SymbolDef fresh;
        fresh.name = std::move(w.entry->def.name);
        fresh.className = std::move(w.entry->def.className);
        w.entry->def = std::move(fresh);
        w.entry->origin.children.clear();
    }
    readAlone(reader, work);
}

}  // namespace assets
