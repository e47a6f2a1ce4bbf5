#pragma once

namespace assets {
class AddressBook;
}

// Every instance name level 5's code looks up, for the asset checker.
void declareLevel5Addresses(assets::AddressBook& book);
