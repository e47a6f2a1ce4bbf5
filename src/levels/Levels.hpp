#pragma once

#include <memory>

namespace stage {
class Stage;
}
namespace assets {
class AddressBook;
}
namespace engine {
class Services;
}

// Every level the game has, registered by class name for the shell's host to build; each
// level built reaches the game around it through `services` only.
void registerLevels(stage::Stage& stage, std::shared_ptr<engine::Services> services);

// Every instance name the levels' code looks up, for the asset checker.
void declareLevelAddresses(assets::AddressBook& book);
