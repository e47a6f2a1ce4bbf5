/*
 * Turns JSON asset sources into the symbol entries, props and templates that the library hands out
 * by name or class. Library::load gathers paths into sources, and Impl::load passes them through
 * one Batch: add registers the names of each file, readSymbols fills the registered entries, and
 * expandDefaults then builds the props that need no arguments. The steps must run in that order,
 * because a symbol may use a name declared later or in another file of the same call. Problems are
 * collected in the error list instead of ending the load, so a bad item costs itself and its
 * neighbours are still read.
 */
#include "assets/Library.hpp"

#include <algorithm>
#include <array>
#include <fstream>

#include "assets/LibraryImpl.hpp"
#include "assets/Params.hpp"

namespace assets {

namespace fs = std::filesystem;
using json::Node;
using json::Where;
using Context = Reader::Context;

// Parts that are not set leave no trace: a parse error reads "ui.json:3:7: message", a problem
// inside a symbol "ui.json: Button: message (at /symbols/0)".
std::string Problem::str() const {
    std::string s = file.empty() ? "assets" : file;
    if (line > 0) s += ":" + std::to_string(line) + ":" + std::to_string(column);
    s += ": ";
    if (!symbol.empty()) s += symbol + ": ";
    s += message;
    if (!pointer.empty()) s += " (at " + pointer + ")";
    return s;
}

// Maps a placement to its index in the symbol's "children" as written, since the two can differ.
// With pointer "/symbols/3" and children {0, 2}, placement 1 gives "/symbols/3/children/2";
// placement 2 is out of range and gives the symbol's own pointer.
std::string Origin::placementPointer(size_t placement) const {
    if (placement >= children.size()) return pointer;
    return pointer + "/children/" + std::to_string(children[placement]);
}

void Library::Impl::report(Problem p) {
    // The newlines keep the three fields from running together, so that different places do not
    // share a key.
    std::string place = p.file + '\n' + p.symbol + '\n' + p.pointer;
    // The first problem at a place wins, and a later one there is dropped even when its message
    // differs. Problems without a pointer, such as parse errors and unreadable files, have no
    // place to compare and are all kept.
    if (!p.pointer.empty() && !reportedPlaces.insert(std::move(place)).second) return;
    errors.push_back(std::move(p));
}

namespace {

bool validSymbolName(std::string_view s) { return !s.empty() && s.find_first_of("()") == std::string_view::npos; }

// The casts matter because isalpha and isalnum are undefined for negative values, which a plain
// char may have in non-ASCII text. "_w" and "w2" pass; "2w" and the empty name do not.
bool validParamName(std::string_view s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Every "$name" in a definition must be one of its parameters, used or not, so that a
// prop nobody has instantiated yet is still checked.
template <class Fail>
void checkNames(const Node& n, const Definition& def, const Where& w, Fail& fail) {
    if (n.isString()) {
        if (!params::hasDollar(n.text())) return;
        std::vector<std::string_view> used;
        params::namesUsed(n.text(), used);
        for (auto u : used)
            if (std::none_of(def.params.begin(), def.params.end(), [&](auto& p) { return p.name == u; }))
                fail(w, "\"$" + std::string(u) + "\" is not a parameter of " + def.name);
    } else if (n.isArray()) {
        // The child step points back at w, which stays on the stack until the recursive call
        // returns; a Where must not be kept beyond that.
        for (size_t i = 0; i < n.size(); ++i) checkNames(n.at(i), def, w.child(static_cast<long>(i)), fail);
    } else if (n.isObject()) {
        // Member values are checked, keys are not: a "$" in a key goes unnoticed here.
        for (size_t i = 0; i < n.size(); ++i) checkNames(n.valueAt(i), def, w.child(n.keyAt(i)), fail);
    }
}

using Entry = Library::Entry;

// One batch of files: every name is registered first, then the symbols are read, so
// that the files of a batch may use each other's symbols, props and templates.
class Batch {
public:
    Batch(Library::Impl& lib, Reader& reader) : lib_(lib), reader_(reader) {}

    // The source must stay at its address until readSymbols has run, because pending symbols keep
    // a pointer to it for its file and folder names. Its text may go as soon as this returns.
    void add(const Source& src) {
        // Listed before parsing, so a malformed file appears among the files too.
        lib_.files.push_back(src.file);
        json::ParseResult parsed = json::parse(src.text);
        if (!parsed.ok) {
            Problem p;
            p.file = src.file;
            p.line = parsed.line;
            p.column = parsed.column;
            p.message = "malformed JSON: " + parsed.error;
            lib_.report(std::move(p));
            return;
        }
        // docs_ holds pointers, so the document stays where it is when the vector grows, and the
        // references taken into its tree below remain valid.
        json::Document* doc = docs_.emplace_back(std::move(parsed.doc)).get();
        const Node& root = doc->root;
        Context ctx{&src.file, &src.dir, {}, false, {}};
        Where top{nullptr, {}, -1, {}};
        if (!root.isObject()) {
            reader_.error(ctx, top, "an asset file is an object with \"symbols\" and \"templates\"");
            return;
        }
        // Both lists are only noted in this loop and read after it, templates first, whatever
        // their order in the file. The first of each counts; a second one falls through to the
        // error branch. Keys starting with "_" are passed over, which leaves room for notes.
        const Node* symbols = nullptr;
        const Node* templates = nullptr;
        for (size_t i = 0; i < root.size(); ++i) {
            std::string_view k = root.keyAt(i);
            if (k == "symbols" && !symbols)
                symbols = &root.valueAt(i);
            else if (k == "templates" && !templates)
                templates = &root.valueAt(i);
            else if (k.empty() || k[0] != '_')
                reader_.error(ctx, top.child(k),
                              (k == "symbols" || k == "templates" ? "\"" + std::string(k) + "\" is given twice"
                                                                  : "unknown key \"" + std::string(k) + "\"") +
                                  std::string(" (a file has \"symbols\" and \"templates\")"));
        }
        if (templates)
            eachObject(*templates, top.child("templates"), ctx, "template",
                       [&](const Node& t, const Where& w) { addTemplate(t, w, src); });
        if (symbols)
            eachObject(*symbols, top.child("symbols"), ctx, "symbol",
                       [&](const Node& s, const Where& w) { addSymbol(s, w, src, *doc); });
    }

    // Every name of the batch is known now, so symbols may use each other in any order.
    // A file's tree goes once its own symbols are read: what the others use of it, its
    // props and templates, was copied out.
    void readSymbols() {
        // Splitting needs at least two symbols, so a fewestToSplit of 0 or 1 acts as 2. The work
        // items point into the files' trees, which is why docs_ is cleared only after readInParts
        // returns.
        if (lib_.readThreads > 1 && pending_.size() >= std::max<size_t>(lib_.fewestToSplit, 2)) {
            std::vector<PartRead> work;
            work.reserve(pending_.size());
            for (auto& p : pending_) work.push_back({p.obj, p.entry, p.src});
            readInParts(lib_, reader_, work);
            docs_.clear();
            return;
        }
        // Counts the unread symbols of each file. With three files of 2, 0 and 1 symbols it holds
        // {2, 0, 1}: the second tree is dropped before any reading, the first after its second
        // symbol.
        std::vector<size_t> left(docs_.size());
        for (auto& p : pending_) ++left[p.doc];
        for (size_t d = 0; d < docs_.size(); ++d)
            if (!left[d]) docs_[d].reset();
        for (auto& p : pending_) {
            Context ctx{&p.src->file, &p.src->dir, p.entry->def.name, false, {}};
            // The chain of steps that add built on its stack is gone by now, so a new one starts
            // from the pointer saved as text, and messages still give positions from the file's
            // root, such as "/symbols/4/children/0".
            Where root{nullptr, {}, -1, p.entry->origin.pointer};
            reader_.readSymbol(*p.obj, ctx, root, *p.entry);
            // p.obj dangles once its tree is dropped; the count guarantees that no later pending
            // symbol points into it.
            if (--left[p.doc] == 0) docs_[p.doc].reset();
        }
    }

    // Props whose parameters all have defaults are there under their own name too.
    void expandDefaults() {
        for (auto& name : newProps_) {
            const Definition& def = lib_.props.at(name);
            // A name that byName holds already is skipped, so that the prop does not get another
            // entry under it.
            if (!def.allDefaults() || lib_.byName.count(name)) continue;
            Context ctx{&def.file, &def.dir, name, false, {}};
            Where root{nullptr, {}, -1, def.pointer};
            // No arguments are passed: allDefaults has made sure that every parameter has a value
            // to fall back on.
            reader_.expandProp(def, nullptr, ctx, root.child("args"));
        }
    }

private:
    template <class Fn>
    void eachObject(const Node& list, const Where& lw, const Context& ctx, const char* what, Fn&& fn) {
        // A list of the wrong kind is given up with one error, while a wrong element is reported
        // by itself and the rest still reach fn. The position handed to fn is valid only during
        // that call.
        if (!list.isArray()) {
            reader_.error(ctx, lw, std::string("expected a list of ") + what + "s, got " + json::brief(list));
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            Where w = lw.child(static_cast<long>(i));
            if (list.at(i).isObject())
                fn(list.at(i), w);
            else
                reader_.error(ctx, w, std::string("expected a ") + what + " object, got " + json::brief(list.at(i)));
        }
    }

    void addTemplate(const Node& t, const Where& w, const Source& src) {
        Context fileCtx{&src.file, &src.dir, {}, false, {}};
        const Node* name = t.find("name");
        if (!name || !name->isString() || !validSymbolName(name->text())) {
            reader_.error(fileCtx, w, "a template needs a \"name\" (without parentheses)");
            return;
        }
        Definition def;
        def.name = name->text();
        def.file = src.file;
        def.dir = src.dir;
        def.pointer = w.pointer();
        def.bodyPointer = def.pointer + "/shapes";
        // Errors from here on carry the template's name; before the name was known to be usable
        // they could only carry the file.
        Context ctx{&src.file, &src.dir, "template " + def.name, false, {}};
        bool hasShapes = false;
        for (size_t k = 0; k < t.size(); ++k) {
            std::string_view key = t.keyAt(k);
            if (key == "name") continue;
            if (key == "params")
                readParams(t.valueAt(k), w.child(key), ctx, def);
            else if (key == "shapes")
                def.body = t.valueAt(k), hasShapes = true;
            else if (key.empty() || key[0] != '_')
                reader_.error(
                    ctx, w.child(key),
                    "unknown key \"" + std::string(key) + "\" (a template has \"name\", \"params\" and \"shapes\")");
        }
        if (!hasShapes || !def.body.isArray()) {
            reader_.error(ctx, w, "a template needs a list of \"shapes\"");
            return;
        }
        // try_emplace leaves an existing definition untouched, so the first template of a name
        // stays and its place can be quoted in the message.
        auto [it, fresh] = lib_.templates.try_emplace(def.name);
        if (!fresh) {
            reader_.error(ctx, w,
                          "template \"" + def.name + "\" is already defined in " + it->second.file + " (at " +
                              it->second.pointer + ")");
            return;
        }
        // Until keep() runs, the body and defaults share the storage of the file's tree, which
        // goes once the batch is read. Doing it after the move means that a refused template is
        // never copied.
        it->second = std::move(def);
        it->second.keep();
        checkDefinition(it->second, "template " + it->second.name);
    }

    // Registers a symbol in one of two ways. With "params" it becomes a prop, stored as a
    // definition to expand later; without, it becomes an entry that other symbols can find at once
    // and that readSymbols fills.
    void addSymbol(const Node& s, const Where& w, const Source& src, json::Document& doc) {
        Context fileCtx{&src.file, &src.dir, {}, false, {}};
        const Node* name = s.find("name");
        if (!name || !name->isString() || name->text().empty()) {
            reader_.error(fileCtx, name ? w.child("name") : w, "a symbol needs a \"name\"");
            return;
        }
        std::string sname(name->text());
        Context ctx{&src.file, &src.dir, sname, false, {}};
        if (!validSymbolName(sname)) {
            reader_.error(ctx, w.child("name"), "a symbol's name has no parentheses: they name prop expansions");
            return;
        }
        std::string pointer = w.pointer();
        std::string where;
        // Entries and props share one set of names, across earlier loads as well, and the first to
        // register keeps the name. Templates have their own map, so a template and a symbol may be
        // called the same.
        if (auto e = lib_.byName.find(sname); e != lib_.byName.end())
            where = e->second->origin.file + " (at " + e->second->origin.pointer + ")";
        else if (auto d = lib_.props.find(sname); d != lib_.props.end())
            where = d->second.file + " (at " + d->second.pointer + ")";
        if (!where.empty()) {
            reader_.error(ctx, w, "symbol \"" + sname + "\" is already defined in " + where);
            return;
        }
        const Node* cls = s.find("class");
        // A bad link is reported and dropped, but the symbol is still registered; otherwise each
        // use of its name would look like a use of an unknown symbol.
        if (cls && !cls->isString()) {
            reader_.error(ctx, w.child("class"), "\"class\": expected a class name, got " + json::brief(*cls));
            cls = nullptr;
        }
        const Node* behaviour = s.find("behaviour");
        if (behaviour && !behaviour->isString()) {
            reader_.error(ctx, w.child("behaviour"), "\"behaviour\": expected a class name, got " + json::brief(*behaviour));
            behaviour = nullptr;
        }
        // When both are given the class stays. Even an empty string counts as given here, since
        // only the member's presence is tested.
        if (cls && behaviour) {
            reader_.error(ctx, w.child("behaviour"), "a symbol links either a \"class\" or a \"behaviour\"");
            behaviour = nullptr;
        }
        if (const Node* params = s.find("params")) {
            if (cls || behaviour)
                reader_.error(ctx, w.child(cls ? "class" : "behaviour"), "a prop with parameters links no class");
            Definition def;
            def.name = sname;
            def.file = src.file;
            def.dir = src.dir;
            def.pointer = pointer;
            // The body is the symbol object itself, so positions inside it start at the symbol,
            // unlike a template's, which start at its "shapes".
            def.bodyPointer = pointer;
            // The body without its params: defaults are worked out when binding.
            std::vector<Node> members;
            // Keys and values alternate in items, so member k is the pair at 2k and 2k + 1. Of
            // "name", "params" and "children", the pairs at 0 and 4 are copied and the one at 2 is
            // left out.
            for (size_t k = 0; k < s.size(); ++k)
                if (s.keyAt(k) != "params") members.push_back(s.items[2 * k]), members.push_back(s.valueAt(k));
            def.body = Node::makeObject(doc.arena, members);
            readParams(*params, w.child("params"), ctx, def);
            // Must follow both the body and readParams, since both leave nodes that point into the
            // file's tree.
            def.keep();
            auto& slot = lib_.props[sname] = std::move(def);
            checkDefinition(slot, slot.name);
            newProps_.push_back(sname);
            return;
        }
        // entries is a deque, so adding more does not move this one: byName, byClass and pending_
        // can all hold its address.
        Entry& e = lib_.entries.emplace_back();
        e.def.name = sname;
        e.origin = {src.file, src.dir, pointer, {}};
        lib_.byName[sname] = &e;
        if (cls && !cls->text().empty()) {
            std::string c(cls->text());
            // The first symbol to claim a class keeps it. A later one is reported and left without
            // a class name, but is read like the others.
            auto [it, fresh] = lib_.byClass.try_emplace(c, &e);
            if (fresh)
                e.def.className = c;
            else
                reader_.error(ctx, w.child("class"),
                              "class \"" + c + "\" is already linked to " + it->second->def.name + " in " +
                                  it->second->origin.file);
        }
        // A behaviour may serve many symbols; nothing builds it by name.
        if (behaviour && !behaviour->text().empty()) e.def.className = std::string(behaviour->text());
        // add stores the document before it reads the file's symbols, so the last index is the
        // file this one came from.
        pending_.push_back({&s, &e, &src, docs_.size() - 1});
    }

    // A definition's params: {"w": 120, "h": null} (null: no default) or ["w", "h"].
    void readParams(const Node& p, const Where& pw, const Context& ctx, Definition& def) {
        // Parameters keep the order in which they are written. A bad name or a repeated one is
        // reported and skipped, and the rest are still taken.
        if (p.isObject()) {
            for (size_t i = 0; i < p.size(); ++i) {
                std::string_view name = p.keyAt(i);
                if (!validParamName(name)) {
                    reader_.error(ctx, pw.child(name), "a parameter name is a word of letters, digits and _");
                    continue;
                }
                if (std::any_of(def.params.begin(), def.params.end(), [&](auto& q) { return q.name == name; })) {
                    reader_.error(ctx, pw.child(name), "parameter \"" + std::string(name) + "\" is given twice");
                    continue;
                }
                const Node& v = p.valueAt(i);
                def.params.push_back({std::string(name), v, !v.isNull()});
            }
        } else if (p.isArray()) {
            for (size_t i = 0; i < p.size(); ++i) {
                const Node& v = p.at(i);
                if (!v.isString() || !validParamName(v.text())) {
                    reader_.error(ctx, pw.child(static_cast<long>(i)),
                                  "expected a parameter name, got " + json::brief(v));
                    continue;
                }
                def.params.push_back({std::string(v.text()), Node{}, false});
            }
        } else {
            reader_.error(ctx, pw, "expected params {\"name\": default} or [\"name\", ...], got " + json::brief(p));
        }
    }

    void checkDefinition(const Definition& def, const std::string& label) {
        Context ctx{&def.file, &def.dir, label, true, {}};
        auto fail = [&](const Where& at, const std::string& msg) { reader_.error(ctx, at, msg); };
        Where root{nullptr, {}, -1, def.bodyPointer};
        checkNames(def.body, def, root, fail);
        // Parameters lie beside the body, not inside it, so their positions need a chain of their
        // own: "/templates/0/params/w" next to "/templates/0/shapes/2".
        Where top{nullptr, {}, -1, def.pointer};
        Where params = top.child("params");
        // A default is checked against the whole parameter list, so it may name a parameter
        // declared after it.
        for (auto& p : def.params)
            if (p.hasDefault) checkNames(p.fallback, def, params.child(p.name), fail);
    }

    struct Pending {
        const Node* obj;
        Entry* entry;
        const Source* src;
        size_t doc;  // in docs_
    };

    Library::Impl& lib_;
    Reader& reader_;
    std::vector<Pending> pending_;
    std::vector<std::string> newProps_;
    std::vector<std::unique_ptr<json::Document>> docs_;  // the files' trees, until the batch is read
};

}  // namespace

// What a batch worked with and needs no more once it is read.
struct Library::Impl::Scratch {
    explicit Scratch(Impl& lib) : reader(lib, arena) {}
    // Declared before the reader, which is constructed with it, and so also destroyed after it.
    json::Arena arena;  // values made while expanding, for this batch
    Reader reader;
};

bool Library::Impl::load(std::vector<Source> sources) {
    size_t errorsBefore = errors.size();
    // Held on the heap so that keeping it later moves only the pointer; the reader and the arena
    // it was given stay in place.
    auto scratch = std::make_unique<Scratch>(*this);
    {
        // The inner block ends the batch while the reader it refers to still exists.
        Batch batch(*this, scratch->reader);
        for (auto& src : sources) {
            batch.add(src);
            std::string().swap(src.text);  // the tree has what it needs
        }
        batch.readSymbols();
        batch.expandDefaults();
    }
    if (keepScratch) left.push_back(std::move(scratch));
    // Only errors added by this call count, so an earlier failed load does not make this one fail.
    return errors.size() == errorsBefore;
}

// ---

// In one piece of the file's size where it is known: a growing buffer holds up to twice
// the text for as long as the text is kept.
bool readFile(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::error_code ec;
    uintmax_t size = fs::file_size(p, ec);
    // A file of unknown size, or of 2 GiB and more, is left entirely to the loop below.
    if (!ec && size < (uintmax_t{1} << 31)) {
        out.resize(static_cast<size_t>(size));
        in.read(out.data(), static_cast<std::streamsize>(size));
        out.resize(static_cast<size_t>(in.gcount()));
    }
    // Takes whatever lies beyond the known size, for instance when the file has grown meanwhile.
    // The last block is usually short, which makes read fail with bytes delivered, hence the test
    // of gcount: 5000 bytes of unknown size arrive as 4096, then 904, then 0, which ends the loop.
    char more[4096];
    while (in.read(more, sizeof more) || in.gcount() > 0) out.append(more, static_cast<size_t>(in.gcount()));
    return !in.bad();
}

// A few threads: a level's file reads in a few milliseconds on them, and more would take
// the cores that draw the frames.
unsigned Library::Impl::defaultReadThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 4u); }

Library::Library() : impl_(std::make_unique<Impl>()) {}

void Library::setReadThreads(unsigned threads, size_t fewestToSplit) {
    impl_->readThreads = std::max(threads, 1u);
    impl_->fewestToSplit = fewestToSplit;
}
// Defined here because destroying the unique_ptr needs Impl to be a complete type.
Library::~Library() = default;

bool Library::loadFile(const fs::path& file) { return load(std::vector<fs::path>{file}); }
bool Library::loadFolder(const fs::path& dir) { return load(std::vector<fs::path>{dir}); }

bool Library::load(const std::vector<fs::path>& filesOrFolders) {
    std::vector<Source> sources;
    size_t errorsBefore = impl_->errors.size();
    auto problem = [&](const fs::path& p, std::string msg) {
        Problem pr;
        pr.file = p.string();
        pr.message = std::move(msg);
        impl_->report(std::move(pr));
    };
    auto add = [&](const fs::path& file) {
        Source s;
        s.file = file.string();
        s.dir = file.parent_path().string();
        if (!readFile(file, s.text)) {
            problem(file, "cannot read the file");
            return;
        }
        sources.push_back(std::move(s));
    };
    for (auto& path : filesOrFolders) {
        std::error_code ec;
        // Folders are not searched deeper, and only their ".json" files are taken; a file named
        // directly is loaded whatever its extension. If listing breaks off, the files found so far
        // are still added.
        if (fs::is_directory(path, ec)) {
            std::vector<fs::path> found;
            for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
                std::error_code fec;
                if (it->path().extension() == ".json" && it->is_regular_file(fec)) found.push_back(it->path());
            }
            if (ec) problem(path, "cannot list the folder: " + ec.message());
            // Directory order is unspecified. Sorting fixes the order of registration, and with it
            // which of two symbols of the same name is kept.
            std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.filename() < b.filename(); });
            for (auto& f : found) add(f);
        } else if (fs::exists(path, ec)) {
            add(path);
        } else {
            problem(path, "no such file or folder");
        }
    }
    bool ok = impl_->load(std::move(sources));
    // The inner load counts only its own errors; the second test adds those of paths that could
    // not be read, which do not stop the other files from loading.
    return ok && impl_->errors.size() == errorsBefore;
}

bool Library::loadText(std::string file, std::string text, std::string dir) {
    std::vector<Source> one;
    one.push_back({std::move(file), std::move(text), std::move(dir)});
    return impl_->load(std::move(one));
}

bool Library::load(std::vector<Source> sources) { return impl_->load(std::move(sources)); }

Library::ReadCounts Library::readCounts() const { return impl_->readCounts; }
// Turning this off affects later loads only; what earlier ones left behind stays until
// letGoOfScratch.
void Library::keepScratch(bool keep) { impl_->keepScratch = keep; }
void Library::letGoOfScratch() { impl_->left.clear(); }
const std::vector<Problem>& Library::errors() const { return impl_->errors; }
const std::vector<std::string>& Library::files() const { return impl_->files; }
const std::deque<Library::Entry>& Library::entries() const { return impl_->entries; }

// A prop that has a parameter without default is not registered under its plain name by addSymbol
// or expandDefaults, so looking that name up can give null although the prop exists.
const Library::Entry* Library::entry(const std::string& name) const {
    auto it = impl_->byName.find(name);
    return it == impl_->byName.end() ? nullptr : it->second;
}

const stage::SymbolDef* Library::findSymbol(const std::string& name) const {
    auto* e = entry(name);
    return e ? &e->def : nullptr;
}

// addSymbol enters only "class" links in byClass, so a symbol linked through "behaviour" is not
// found this way on that account.
const stage::SymbolDef* Library::findClassSymbol(const std::string& className) const {
    auto it = impl_->byClass.find(className);
    return it == impl_->byClass.end() ? nullptr : &it->second->def;
}

}  // namespace assets
