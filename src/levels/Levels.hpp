#pragma once

namespace stage {
class Stage;
}
namespace assets {
class AddressBook;
}

// Every level the game has, registered by class name for the shell's host to build.
void registerLevels(stage::Stage& stage);

// Every instance name the levels' code looks up, for the asset checker.
void declareLevelAddresses(assets::AddressBook& book);
