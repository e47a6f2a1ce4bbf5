#pragma once

// Inside the asset library: what a batch load shares with the reader.

#include <deque>
#include <filesystem>
#include <thread>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "assets/Json.hpp"
#include "assets/Library.hpp"
#include "assets/Params.hpp"

namespace assets {

// The whole of a file; false when it cannot be read.
bool readFile(const std::filesystem::path& p, std::string& out);

// A parameterised prop or a graphic template, kept as written until it is used.
struct Definition {
    std::string name;
    std::string file, dir;
    std::string pointer;      // of the definition's object
    std::string bodyPointer;  // of `body`
    struct Param {
        std::string name;
        json::Node fallback;  // the default, when hasDefault
        bool hasDefault = false;
    };
    std::vector<Param> params;
    json::Node body;  // a prop: its symbol object; a template: its "shapes" array
    // The body and the defaults, copied out of the file: later batches expand the
    // definition long after the file's tree is gone.
    json::Arena storage;

    void keep() {
        size_t bytes = json::treeBytes(body);
        for (auto& p : params) bytes += json::treeBytes(p.fallback);
        storage = json::Arena(bytes);
        body = json::copyTree(body, storage);
        for (auto& p : params) p.fallback = json::copyTree(p.fallback, storage);
    }

    bool allDefaults() const {
        for (auto& p : params)
            if (!p.hasDefault) return false;
        return true;
    }
};

struct Library::Impl {
    std::deque<Entry> entries;
    std::unordered_map<std::string, Entry*> byName;
    std::unordered_map<std::string, Entry*> byClass;
    std::unordered_map<std::string, Definition> props;  // share the symbols' namespace
    std::unordered_map<std::string, Definition> templates;
    std::vector<Problem> errors;
    std::vector<std::string> files;
    std::unordered_set<std::string> reportedPlaces;
    // A batch's symbols are read in parts on this many threads (the calling one among
    // them) when it has at least `fewestToSplit` of them; 1 reads them all in one.
    unsigned readThreads = defaultReadThreads();
    size_t fewestToSplit = 64;
    Library::ReadCounts readCounts;
    static unsigned defaultReadThreads();
    // A batch's scratch, kept until let go of when asked (see Library::keepScratch).
    struct Scratch;
    bool keepScratch = false;
    std::vector<std::unique_ptr<Scratch>> left;

    bool load(std::vector<Source> sources);
    // One problem per place: a value that failed to substitute is not reported again
    // when it then has the wrong type.
    void report(Problem p);
};

// What a reader of one part of a batch did that depends on the parts before it, in the
// order it happened: its problems, the props and templates it expanded or found expanded,
// the lists of shapes it made. Joined part after part, it gives what one reader of the
// whole batch gives: what an earlier part already made is dropped with all it told.
struct Record {
    enum class Kind : unsigned char {
        Problem,        // problems[index]
        IfKnown,        // problems[index], told only when `key` names a symbol by then
        PropMade,       // entries[index] made as `key`; up to its End
        PropFound,      // `key` found made
        TemplateMade,   // `key` worked out; up to its TemplateEnd
        TemplateEnd,    // `list` is what `key` made
        TemplateFound,  // `key` found worked out
        Used,           // `index` shapes used from a template
        Shared,         // shares[index]
        End,
    };
    struct Event {
        Kind kind;
        size_t index = 0;
        std::string key;
        stage::ShapeList list;
    };
    struct Share;
    std::vector<Event> events;
    std::vector<Problem> problems;
    std::deque<Library::Entry> entries;  // the props this part expanded
    std::unordered_set<std::string> made;
    std::vector<Share> shares;
    std::string ifKnown;  // set while a problem depends on whether a symbol is made
    size_t expansions = 0, templateShapes = 0;
};

// Reads symbol objects into SymbolDefs, expanding props and templates on the way.
//
// What a file can make is bounded, so that a small file cannot exhaust the stack or the
// memory: props and templates nest at most kMaxNesting deep, and one batch makes at most
// kMaxExpansions prop expansions and kMaxTemplateShapes shapes out of templates. Beyond a
// limit the loader reports it once and leaves the rest out.
class Reader {
public:
    static constexpr size_t kMaxNesting = 32;
    static constexpr size_t kMaxExpansions = 20000;
    static constexpr size_t kMaxTemplateShapes = 200000;

    struct Context {
        const std::string* file;
        const std::string* dir;
        std::string symbol;
        bool substituted = false;  // inside an expanded body: "$" was already worked out
        std::string via;           // appended to messages from inside an expansion
    };

    // Shapes as read, before they are one list: those written out, and the template
    // expansions used among them, not copied yet.
    struct Made {
        std::vector<stage::Shape> own;
        struct Use {
            stage::ShapeList list;  // never null
            double dx = 0, dy = 0;
            size_t at = 0;  // it comes before own[at]
        };
        std::vector<Use> uses;
    };

    Reader(Library::Impl& lib, json::Arena& arena) : lib_(lib), arena_(arena) {}

    // A reader of one part of a batch: what depends on the other parts goes to `record`,
    // and the library is only looked at.
    void recordInto(Record* record) { record_ = record; }
    // Takes in a part's record, the parts before it taken in already, as though this
    // reader had read that part itself. `symbols` are the part's own entries; the props
    // it expanded are moved into the library. False when the part read something
    // otherwise than one reader would have (the library is then half changed: see
    // forgetBatch).
    bool join(Record& record, const std::vector<Library::Entry*>& symbols);
    // Done joining a part: its lists may go.
    void endJoin();
    // The names of the props joined, into the library: the parts still being read look
    // names up there meanwhile.
    void publishJoined();
    // What this reader knows of its batch, forgotten, to read the batch again.
    void forgetBatch();

    // Fills entry.def (all but its name and class) and entry.origin.children.
    void readSymbol(const json::Node& obj, const Context& ctx, const json::Where& where, Library::Entry& entry);
    // The concrete symbol for a prop with these arguments (null: none), made if new.
    // Empty when the arguments do not fit; the errors name the site.
    std::string expandProp(const Definition& def, const json::Node* args, const Context& site,
                           const json::Where& argsWhere);

    void error(const Context& ctx, const json::Where& where, std::string message);

private:
    bool readChild(const json::Node& obj, const Context& ctx, const json::Where& w, const stage::SymbolDef& def,
                   stage::Placement& out);
    // The list of what was read: one already made when it is made the same way (the same
    // expansions moved alike, the same shapes of its own), the expansion itself when it
    // is all there is, else a new one.
    stage::ShapeList share(Made made);

    void readShapes(const json::Node& list, const Context& ctx, const json::Where& w, Made& out);
    void readShape(const json::Node& obj, const Context& ctx, const json::Where& w, Made& out);
    void readUse(const json::Node& name, const json::Node* args, const json::Node* dx, const json::Node* dy,
                 const Context& ctx, const json::Where& w, Made& out);
    bool bind(const Definition& def, const json::Node* args, const Context& site, const json::Where& argsWhere,
              std::vector<std::pair<std::string_view, json::Node>>& binding, std::string& suffix);
    const json::Node* siteArgs(const json::Node* args, const Context& ctx, const json::Where& w, bool& ok);

    // The arguments and the worked-out body of one expansion are read into symbols and
    // shapes, and then needed no more: each expansion gives its values back.
    class Scratch {
    public:
        explicit Scratch(json::Arena& a) : arena_(a), mark_(a.mark()) {}
        ~Scratch() { arena_.release(mark_); }
        Scratch(const Scratch&) = delete;
        Scratch& operator=(const Scratch&) = delete;

    private:
        json::Arena& arena_;
        json::Arena::Mark mark_;
    };

    Library::Impl& lib_;
    json::Arena& arena_;
    Record* record_ = nullptr;
    bool known(const std::string& symbol) const {
        return lib_.byName.count(symbol) || (record_ && record_->made.count(symbol));
    }
    // The recipe's list made before, or `list` kept as made so; `own` shapes of it are its own.
    stage::ShapeList adopt(std::vector<Made::Use> uses, size_t own, uint64_t ownHash, const stage::ShapeList& list);
    // A list shared or made, told to the part's record when there is one.
    void recordShare(std::vector<Made::Use> uses, size_t own, uint64_t ownHash, const stage::ShapeList& list);
    bool nestedTooDeep(const Context& site, const json::Where& w, const std::string& what);
    bool overBudget(size_t& used, size_t more, size_t limit, bool& reported, const Context& site,
                    const json::Where& w, const std::string& what);

    std::vector<std::string> expanding_;  // props and templates being expanded, innermost last
    params::Expressions expressions_;     // the texts of this batch's definitions, each read once
    // Template expansions by name, for this batch only: a later batch working one out
    // again costs less than keeping them.
    std::unordered_map<std::string, stage::ShapeList> madeFromTemplates_;
    // The batch's lists by a hash of how they were made, to find one made the same way.
    struct Recipe {
        std::vector<Made::Use> uses;
        size_t own = 0;
        stage::ShapeList list;
    };
    std::unordered_multimap<uint64_t, Recipe> made_;
    // Lists a part made, to the ones the batch holds for them; kept while joining.
    std::unordered_map<const std::vector<stage::Shape>*, stage::ShapeList> joined_;
    std::unordered_map<std::string, Library::Entry*> joinedNames_;
    bool madeSoFar(const std::string& symbol) const {
        return lib_.byName.count(symbol) || joinedNames_.count(symbol);
    }
    size_t expansions_ = 0;
    size_t templateShapes_ = 0;
    bool expansionsReported_ = false;
    bool templateShapesReported_ = false;
};

// One symbol of a batch to read.
struct PartRead {
    const json::Node* obj;
    Library::Entry* entry;
    const Source* src;
};
// Reads the symbols with `reader`, in parts on the library's read threads when it has
// more than one: the result is the same either way.
void readInParts(Library::Impl& lib, Reader& reader, const std::vector<PartRead>& work);

struct Record::Share {
    std::vector<Reader::Made::Use> uses;
    size_t own = 0;
    uint64_t ownHash = 0;
    stage::ShapeList list;
};

}  // namespace assets
