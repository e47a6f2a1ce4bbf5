#pragma once

namespace assets {
class AddressBook;
}

// Every instance name level 4's code looks up, for the asset checker.
void declareLevel4Addresses(assets::AddressBook& book);
