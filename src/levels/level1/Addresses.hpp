#pragma once

namespace assets {
class AddressBook;
}

// Every instance name level 1's code looks up, for the asset checker.
void declareLevel1Addresses(assets::AddressBook& book);
