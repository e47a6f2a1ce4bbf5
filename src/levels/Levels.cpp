/*
 * Runs the five levels' own registration and address functions in turn. The same services pointer
 * goes to each, so the levels share one object. A new level needs a call in both functions, one to
 * be built and one to be checked.
 */
#include "levels/Levels.hpp"

#include "levels/level1/Addresses.hpp"
#include "levels/level1/Register.hpp"
#include "levels/level2/Addresses.hpp"
#include "levels/level2/Register.hpp"
#include "levels/level3/Addresses.hpp"
#include "levels/level3/Register.hpp"
#include "levels/level4/Addresses.hpp"
#include "levels/level4/Register.hpp"
#include "levels/level5/Addresses.hpp"
#include "levels/level5/Register.hpp"

void registerLevels(stage::Stage& stage, std::shared_ptr<engine::Services> services) {
    registerLevel1(stage, services);
    registerLevel2(stage, services);
    registerLevel3(stage, services);
    registerLevel4(stage, services);
    registerLevel5(stage, services);
}

void declareLevelAddresses(assets::AddressBook& book) {
    declareLevel1Addresses(book);
    declareLevel2Addresses(book);
    declareLevel3Addresses(book);
    declareLevel4Addresses(book);
    declareLevel5Addresses(book);
}
