#include "assets/Check.hpp"

namespace assets {

// Alone in its file, so that a linker pulls it only when the game's own is not linked.
__attribute__((weak)) void declareGameAddresses(AddressBook&) {}

}  // namespace assets
