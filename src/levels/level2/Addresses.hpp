#pragma once

namespace assets {
class AddressBook;
}

// Every instance name level 2's code looks up, for the asset checker.
void declareLevel2Addresses(assets::AddressBook& book);
