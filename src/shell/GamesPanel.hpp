#pragma once

// The more-games panel: 17 store pages in a list that scrolls in steps of 162, with
// pulsing arrows and a close button that sends the panel off the screen for good.

#include <array>
#include <string>

#include "stage/Stage.hpp"

namespace shell {

class GamesPanel : public stage::Clip {
public:
    // The level-1 twin has a list of its own.
    explicit GamesPanel(bool levelOneList) : levelOneList_(levelOneList) {}
    void constructed() override;

    bool movePanVar = false;
    std::array<std::string, 18> linkArray;  // element 0 empty, N the page of link N

    void upFun(stage::Event&);
    void downFun(stage::Event&);
    void endPanFun() { movePanVar = false; }
    void linkAddFun(stage::Event&);
    void closeBtnFun(stage::Event&);

private:
    void setUp();
    void scrollTo(double y);
    bool levelOneList_;
};

}  // namespace shell
