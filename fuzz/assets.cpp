// The asset loader and the checker on one file of any bytes, with the game's addresses.

#include <cstddef>
#include <cstdint>
#include <string>

#include "assets/Check.hpp"
#include "assets/Library.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const assets::AddressBook book = [] {
        assets::AddressBook b;
        assets::declareGameAddresses(b);
        return b;
    }();
    assets::Library lib;
    lib.loadText("fuzz.json", std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& p : assets::check(lib, book)) (void)p.str();
    return 0;
}
