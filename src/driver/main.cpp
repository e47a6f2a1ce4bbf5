#include <iostream>

#include "driver/Session.hpp"

int main(int argc, char** argv) { return driver::runMain(argc, argv, driver::testRoot, std::cin, std::cout, std::cerr); }
