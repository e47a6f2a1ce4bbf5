/*
 * Turns the use of a prop or template, with its arguments, into a library entry or a shared list
 * of shapes. Both paths run alike: siteArgs settles the arguments, bind pairs them with the
 * parameters and builds a suffix, and the name with that suffix is looked up so that equal uses
 * are made once. Only a new name has its body substituted and read. The expanding_ stack stops
 * cycles and deep nesting, and running counters limit the work of one load. While record_ is set,
 * the steps are also logged as events, whose order Reader::join relies on when it replays them.
 */
#include <algorithm>

#include "assets/ReaderValues.hpp"

namespace assets {

// The result is args itself, null included, or a new node placed in arena_, so it must not outlive
// the arena's memory. ok is only ever set to false here; the caller starts it as true.
const Node* Reader::siteArgs(const Node* args, const Context& ctx, const Where& w, bool& ok) {
    // Arguments written in a plain symbol are worked out there too, with no parameters
    // in scope: "$$" is a dollar sign and "$x" an error. Inside an expansion they already were.
    if (!args || ctx.substituted) return args;
    static const params::Binding kNone;
    Node* out = static_cast<Node*>(arena_.allocate(sizeof(Node), alignof(Node)));
    *out = params::substitute(*args, kNone, arena_, w, [&](const Where& at, const std::string& msg) {
        error(ctx, at, msg);
        ok = false;
    }, &expressions_);
    return out;
}

// Goes on after a problem so that one pass reports them all, then returns false. Binding and
// suffix follow the order of declaration, not of writing, so equal arguments give equal names.
// With "w" defaulting to 10 and "h" to "$w * 2", the argument w = 30 binds w = 30 and h = 60 and
// gives "(w=30)"; adding h = 60 by hand gives the same suffix.
bool Reader::bind(const Definition& def, const Node* args, const Context& site, const Where& argsWhere,
                  params::Binding& binding, std::string& suffix) {
    bool ok = true;
    if (args) {
        for (size_t i = 0; i < args->size(); ++i) {
            std::string_view k = args->keyAt(i);
            bool known = std::any_of(def.params.begin(), def.params.end(), [&](auto& p) { return p.name == k; });
            if (!known) {
                error(site, argsWhere.child(k), def.name + " has no parameter " + inQuotes(k));
                ok = false;
            }
            for (size_t j = 0; j < i; ++j)
                if (args->keyAt(j) == k) {
                    error(site, argsWhere.child(k), "argument " + inQuotes(k) + " is given twice");
                    ok = false;
                }
        }
    }
    // A default that fails is reported against the definition's file, with the symbol that needed
    // it in via; a wrong argument is reported against the site.
    Context defCtx{&def.file, &def.dir, def.name, true, {}};
    if (!site.symbol.empty()) defCtx.via = " (for " + site.symbol + ")";
    Where paramsWhere{nullptr, {}, -1, def.pointer};
    Where pw = paramsWhere.child("params");
    auto defaultFailed = [&](const Where& at, const std::string& msg) {
        error(defCtx, at, msg);
        ok = false;
    };
    std::string named;
    for (auto& p : def.params) {
        const Node* given = args ? args->find(p.name) : nullptr;
        Node fallback;
        // Worked out even when an argument is given, as the comparison below needs it. A failing
        // default therefore fails the whole bind either way.
        if (p.hasDefault) {
            // A default may use the parameters declared before it: "h": "$w * 2".
            fallback = params::substitute(p.fallback, binding, arena_, pw.child(p.name), defaultFailed, &expressions_);
        }
        if (given) {
            binding.emplace_back(p.name, *given);
            // A parameter without a default is always part of the name; one with a default only
            // when its value differs.
            if (!p.hasDefault || !(*given == fallback)) {
                if (!named.empty()) named += ',';
                named += p.name + "=" + params::valueText(*given);
            }
        } else if (p.hasDefault) {
            binding.emplace_back(p.name, fallback);
        } else {
            // Without an args node there is nothing to point at, so the problem goes to the
            // enclosing object if there is one.
            error(site,
                  args           ? argsWhere
                  : argsWhere.up ? *argsWhere.up
                                 : argsWhere,
                  "missing argument " + inQuotes(p.name) + " for " + def.name);
            ok = false;
        }
    }
    suffix = named.empty() ? "" : "(" + named + ")";
    return ok;
}

// Must be asked before the push onto expanding_: with kMaxNesting entries open, the next one is
// refused.
bool Reader::nestedTooDeep(const Context& site, const Where& w, const std::string& what) {
    if (expanding_.size() < kMaxNesting) return false;
    error(site, w,
          what + " is nested more than " + std::to_string(kMaxNesting) + " props and templates deep (inside " +
              expanding_.back() + "); left out");
    return true;
}

// A refused request leaves the count as it was, so a smaller one may still fit: at 95 of 100, 10
// more are refused but 5 after that pass. The reported flag keeps it to one message until
// forgetBatch resets it with the counter.
bool Reader::overBudget(size_t& used, size_t more, size_t limit, bool& reported, const Context& site, const Where& w,
                        const std::string& what) {
    if (used + more <= limit) {
        used += more;
        return false;
    }
    if (!reported) error(site, w, "more than " + std::to_string(limit) + " " + what + " in one load; the rest are left out");
    reported = true;
    return true;
}

// Returns the entry's name, or an empty string when the use was refused. A body that fails to
// substitute still yields its name, with an empty entry behind it.
std::string Reader::expandProp(const Definition& def, const Node* args, const Context& site, const Where& argsWhere) {
    Scratch scratch(arena_);
    bool ok = true;
    args = siteArgs(args, site, argsWhere, ok);
    params::Binding binding;
    std::string suffix;
    if (!ok || !bind(def, args, site, argsWhere, binding, suffix)) return {};
    std::string name = def.name + suffix;
    if (known(name)) {
        if (record_) record_->events.push_back({Record::Kind::PropFound, 0, name, nullptr});
        return name;
    }
    // Compares the name without the suffix, so a prop that reaches itself with other arguments is
    // stopped too.
    if (std::find(expanding_.begin(), expanding_.end(), "prop " + def.name) != expanding_.end()) {
        error(site, argsWhere.up ? *argsWhere.up : argsWhere, def.name + " contains itself");
        return {};
    }
    const Where& siteWhere = argsWhere.up ? *argsWhere.up : argsWhere;
    if (nestedTooDeep(site, siteWhere, "prop " + def.name)) return {};
    if (overBudget(expansions_, 1, kMaxExpansions, expansionsReported_, site, siteWhere, "prop expansions")) return {};
    expanding_.push_back("prop " + def.name);

    // The reference is held while the body is read, and byName keeps its address, so entries must
    // be a container that does not move its elements as it grows.
    Library::Entry& e = record_ ? record_->entries.emplace_back() : lib_.entries.emplace_back();
    e.def.name = name;
    e.origin = {def.file, def.dir, def.pointer, {}};
    if (record_) {
        ++record_->expansions;
        record_->made.insert(name);
        // The index is taken before the body is read, as nested props may append entries of their
        // own.
        record_->events.push_back({Record::Kind::PropMade, record_->entries.size() - 1, name, nullptr});
    } else {
        lib_.byName[name] = &e;
    }
    Context ctx{&def.file, &def.dir, name, true, {}};
    if (!site.symbol.empty() && site.symbol != name) ctx.via = " (expanding " + name + " for " + site.symbol + ")";
    Where root{nullptr, {}, -1, e.origin.pointer};
    // A value that did not work out would only mislead everything built on it: such an
    // expansion stays empty, with the substitution errors saying why.
    bool worked = true;
    Node body = params::substitute(def.body, binding, arena_, root, [&](const Where& at, const std::string& msg) {
        error(ctx, at, msg);
        worked = false;
    }, &expressions_);
    if (worked) readSymbol(body, ctx, root, e);
    // Reached whether or not the body worked: join pairs each PropMade with an End and rejects a
    // record that does not balance.
    expanding_.pop_back();
    if (record_) record_->events.push_back({Record::Kind::End, 0, {}, nullptr});
    return name;
}

void Reader::readUse(const Node& nameNode, const Node* args, const Node* dx, const Node* dy, const Context& ctx,
                     const Where& w, Made& out) {
    if (!nameNode.isString()) {
        error(ctx, w, "expected a template name, got " + json::brief(nameNode));
        return;
    }
    std::string tname(nameNode.text());
    auto it = lib_.templates.find(tname);
    // w is the place of the "use" value, so "args" is found beside it, through the parent.
    Where argsWhere = w.up ? w.up->child("args") : w;
    if (it == lib_.templates.end()) {
        error(ctx, w, "unknown template " + inQuotes(tname));
        return;
    }
    const Definition& def = it->second;
    Scratch scratch(arena_);
    bool ok = true;
    args = siteArgs(args, ctx, argsWhere, ok);
    params::Binding binding;
    std::string suffix;
    if (!ok || !bind(def, args, ctx, argsWhere, binding, suffix)) return;
    std::string key = tname + suffix;
    auto cached = madeFromTemplates_.find(key);
    // A template enters the cache only once its body is read, so one that uses itself misses here
    // and meets the cycle check.
    if (cached == madeFromTemplates_.end()) {
        if (std::find(expanding_.begin(), expanding_.end(), "template " + tname) != expanding_.end()) {
            error(ctx, w, "template " + tname + " uses itself");
            return;
        }
        if (nestedTooDeep(ctx, w, "template " + tname)) return;
        expanding_.push_back("template " + tname);
        if (record_) record_->events.push_back({Record::Kind::TemplateMade, 0, key, nullptr});
        Context tctx{&def.file, &def.dir, "template " + key, true, {}};
        if (!ctx.symbol.empty()) tctx.via = " (used by " + ctx.symbol + ")";
        Where root{nullptr, {}, -1, def.bodyPointer};
        bool worked = true;
        Node body = params::substitute(def.body, binding, arena_, root, [&](const Where& at, const std::string& msg) {
            error(tctx, at, msg);
            worked = false;
        }, &expressions_);
        Made made;
        if (worked) readShapes(body, tctx, root, made);
        expanding_.pop_back();
        // A body that failed is cached too, as a null list, so later uses do not repeat its
        // errors.
        cached = madeFromTemplates_.emplace(key, share(std::move(made))).first;
        if (record_) record_->events.push_back({Record::Kind::TemplateEnd, 0, key, cached->second});
    } else if (record_) {
        record_->events.push_back({Record::Kind::TemplateFound, 0, key, nullptr});
    }
    const stage::ShapeList& made = cached->second;
    if (record_) {
        size_t shapes = made ? made->size() : 0;
        record_->templateShapes += shapes;
        record_->events.push_back({Record::Kind::Used, shapes, {}, nullptr});
    }
    // Each use is charged for the full list, cached or not: 10 uses of 50 shapes cost 500.
    if (overBudget(templateShapes_, made ? made->size() : 0, kMaxTemplateShapes, templateShapesReported_, ctx, w,
                   "shapes made from templates"))
        return;
    // Null lists are left out because share reads every use's list without a check. The last
    // field, the count of own shapes so far, keeps the drawing order: after two own shapes it is
    // 2.
    if (made) out.uses.push_back({made, dx ? dx->number : 0, dy ? dy->number : 0, out.own.size()});
}

}  // namespace assets
