#include "assets/OnDemand.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "assets/Json.hpp"

namespace assets {

namespace fs = std::filesystem;

namespace {

bool readText(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

}  // namespace

OnDemand::OnDemand(Library& library, Log log) : library_(library), log_(std::move(log)) {}

bool OnDemand::isLevelFile(const fs::path& file) {
    std::string name = file.filename().string();
    return name.rfind("level", 0) == 0 && file.extension() == ".json";
}

bool OnDemand::loadFolder(const fs::path& dir, const std::function<bool(const fs::path&)>& later) {
    std::vector<fs::path> now;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") now.push_back(e.path());
    if (ec) return library_.loadFolder(dir);  // tells why it cannot be read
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
        json::ParseResult parsed;
        if (readText(file, text)) parsed = json::parse(text);
        const json::Node* symbols = parsed.ok ? parsed.doc->root.find("symbols") : nullptr;
        if (!symbols || !symbols->isArray()) {
            indexed = false;
            rest.push_back(file);
            continue;
        }
        std::string path = file.string();
        for (const json::Node& s : *symbols) {
            if (!s.isObject()) continue;
            if (const json::Node* n = s.find("name"); n && n->isString()) byName_.emplace(std::string(n->text()), path);
            if (const json::Node* c = s.find("class"); c && c->isString()) byClass_.emplace(std::string(c->text()), path);
        }
        waiting_.push_back(path);
    }
    return library_.load(rest) && indexed;
}

void OnDemand::readFile(const std::string& file) const {
    auto it = std::find(waiting_.begin(), waiting_.end(), file);
    if (it == waiting_.end()) return;
    waiting_.erase(it);
    for (auto* index : {&byName_, &byClass_})
        std::erase_if(*index, [&](const auto& e) { return e.second == file; });
    size_t before = library_.errors().size();
    library_.loadFile(file);
    for (size_t i = before; i < library_.errors().size(); ++i)
        if (log_) log_(library_.errors()[i].str());
}

const stage::SymbolDef* OnDemand::findSymbol(const std::string& name) const {
    if (const stage::SymbolDef* d = library_.findSymbol(name)) return d;
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    readFile(std::string(it->second));
    return library_.findSymbol(name);
}

const stage::SymbolDef* OnDemand::findClassSymbol(const std::string& className) const {
    if (const stage::SymbolDef* d = library_.findClassSymbol(className)) return d;
    auto it = byClass_.find(className);
    if (it == byClass_.end()) return nullptr;
    readFile(std::string(it->second));
    return library_.findClassSymbol(className);
}

std::vector<std::string> OnDemand::waiting() const { return waiting_; }

}  // namespace assets
