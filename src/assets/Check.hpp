#pragma once

// The asset checker: what the runtime and the game rely on, checked before anyone plays.
//
// Besides the loader's own errors, it reports
//   - instances of symbols that do not exist;
//   - two children of one symbol with the same instance name on the same frame;
//   - pictures whose SVG file is missing;
//   - symbols that contain themselves on frame 1, which would build forever;
//   - every address the game code declared that does not resolve in the assets.
//
// and, apart (checkArt), what the art standard (docs/art.md) can check by reading:
//   - a pick-up (object + N, thing + N) under a level whose bounds leave the stage;
//   - a text literal that is neither a key of the language tables nor a number;
//   - an emoji in a symbol that a level shows.

#include <set>
#include <string>
#include <vector>

#include "assets/Library.hpp"
#include "assets/Problem.hpp"

namespace assets {

// What the game code looks up by instance name, declared once so that the checker can
// find every name in the assets before the code goes looking for it.
class AddressBook {
public:
    struct Address {
        std::string symbol;  // where the lookup starts
        std::string frame;   // a label, or a frame number
        std::string chain;   // "storagedevice.stobj5.obj5"; a segment may say name@N or name@label
        std::string from;    // who looks, for the message (optional)
    };

    // On `symbol`'s frame `frame` (a label or a number), the chain resolves. Each further
    // segment is looked up on frame 1 of the child found, unless the child's segment says
    // another frame: "storagedevice@open.stobj5" looks for stobj5 on storagedevice's
    // frame labelled open. A segment "name[F-L]" asks for one instance that stands on
    // frames F to L of its holder ("fdoor.vam[1-6]").
    void expect(std::string symbol, std::string frame, std::string chain, std::string from = {});
    void expect(std::string symbol, int frame, std::string chain, std::string from = {});

    const std::vector<Address>& entries() const { return entries_; }

private:
    std::vector<Address> entries_;
};

// The game's declarations. The game's library defines it; this library's default, for
// tools linked without the game, declares nothing.
void declareGameAddresses(AddressBook& book);

// The library's load errors, then what the checks find, in a stable order.
std::vector<Problem> check(const Library& library, const AddressBook& book);

// What the art rules need to know besides the assets.
struct ArtRules {
    std::set<std::string> textKeys;  // the tables' keys, without "=": "IDS_TR_PLAY"
    // Symbols whose texts are names that stay as written in every language (the game's
    // logotype, other games' titles); a symbol made from one with arguments counts too.
    std::vector<std::string> nameSymbols;
    double stageWidth = 1280, stageHeight = 800;
};

// The keys of a language table's text ("IDS_TR_PLAY=Play" lines).
std::set<std::string> tableKeys(const std::string& table);

// The art standard's findings, in a stable order.
std::vector<Problem> checkArt(const Library& library, const ArtRules& rules);

}  // namespace assets
