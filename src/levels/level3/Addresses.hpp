/*
 * Declares the function that records level 3's expected display paths.
 */
#pragma once

namespace assets {
class AddressBook;
}

void declareLevel3Addresses(assets::AddressBook& book);
