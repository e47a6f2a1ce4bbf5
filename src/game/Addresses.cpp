// Every instance name the game's code looks up, the shell's and the levels', for the
// asset checker.
#include "assets/Check.hpp"
#include "levels/Levels.hpp"
#include "shell/Addresses.hpp"

namespace assets {

void declareGameAddresses(AddressBook& book) {
    shell::declareShellAddresses(book);
    declareLevelAddresses(book);
}

}  // namespace assets
