#include "levels/Levels.hpp"

#include "levels/level1/Addresses.hpp"
#include "levels/level1/Register.hpp"
#include "levels/level2/Addresses.hpp"
#include "levels/level2/Register.hpp"
#include "levels/level3/Addresses.hpp"
#include "levels/level3/Register.hpp"
#include "levels/level5/Addresses.hpp"

void registerLevels(stage::Stage& stage) {
    registerLevel1(stage);
    registerLevel2(stage);
    registerLevel3(stage);
}

void declareLevelAddresses(assets::AddressBook& book) {
    declareLevel1Addresses(book);
    declareLevel2Addresses(book);
    declareLevel3Addresses(book);
    declareLevel5Addresses(book);
}
