// A stand-in for the game's declarations, to show that the game's own definition is the
// one linked into the checker rather than the empty default.

#include "assets/Check.hpp"

void assets::declareGameAddresses(AddressBook& book) {
    book.expect("room", "day", "title", "fake game");
    book.expect("room", "night", "title", "fake game");
}
