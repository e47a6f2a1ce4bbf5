#pragma once

namespace assets {
class AddressBook;
}

namespace shell {

// Every instance name the shell looks up, where it looks for it, for the asset checker.
void declareShellAddresses(assets::AddressBook& book);

}  // namespace shell
