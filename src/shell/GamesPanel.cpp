/*
 * Scrolls a list of links by moving the whole list clip behind two arrows, and opens the page of
 * the link pressed. The frame 1 script fills the link table from the shell's settings and attaches
 * the handlers. An arrow press goes through scrollTo(), which keeps movePanVar set until its tween
 * ends, so further presses cannot start a second scroll from a halfway position.
 */
#include "shell/GamesPanel.hpp"

#include "shell/Mainclass.hpp"

namespace shell {
using namespace stage;

void GamesPanel::constructed() {
    frameScript(1, [this] { setUp(); });
}

void GamesPanel::setUp() {
    movePanVar = false;
    linkArray.fill("");
    if (Mainclass* shell = Mainclass::of(*this); shell && shell->services().settings) {
        const auto& list = levelOneList_ ? shell->services().settings->moreGamesLevel1 : shell->services().settings->moreGames;
        // Entries shift up by one so that link N finds its page at element N. The bound drops
        // whatever follows the 17th entry, and a shorter list leaves the remaining elements empty.
        for (size_t i = 0; i < list.size() && i + 1 < linkArray.size(); ++i) linkArray[i + 1] = list[i];
    }
    auto up = childPtr("up_mc"), down = childPtr("down_mc");
    if (up) up->on(EventType::Press, this, &GamesPanel::upFun);
    if (down) down->on(EventType::Press, this, &GamesPanel::downFun);
    for (const auto& arrow : {up, down})
        if (arrow) stage().pulse(arrow, {{Prop::ScaleX, 1.2}, {Prop::ScaleY, 1.2}}, 0.5, 0.2);
    if (down) down->setVisible(false);
    if (Clip* list = clip("clip_mc"))
        for (int n = 1; n <= 17; ++n)
            if (DisplayObject* link = list->child("link" + std::to_string(n)))
                link->on(EventType::Press, this, &GamesPanel::linkAddFun);
    if (DisplayObject* close = child("close_mc")) close->on(EventType::Press, this, &GamesPanel::closeBtnFun);
}

void GamesPanel::scrollTo(double y) {
    auto list = childPtr("clip_mc");
    if (!list) return;
    movePanVar = true;
    stage().tween(list, {{Prop::Y, y}}, 0.5, [this] { endPanFun(); });
}

// y is read before the scroll starts, so both tests judge the position at the press. From y = -950
// the list still moves to -1112, and the second test then hides this arrow.
void GamesPanel::upFun(Event&) {
    DisplayObject* list = child("clip_mc");
    if (!list) return;
    double y = list->y();
    if (y > -1000 && !movePanVar) {
        if (DisplayObject* d = child("down_mc")) d->setVisible(true);
        scrollTo(y - 162);
    }
    if (y < -900) {
        if (DisplayObject* d = child("down_mc")) d->setVisible(true);
        if (DisplayObject* u = child("up_mc")) u->setVisible(false);
    }
}

// Mirror of upFun: from y = 1010 the list moves on to 1172 and the down arrow goes.
void GamesPanel::downFun(Event&) {
    DisplayObject* list = child("clip_mc");
    if (!list) return;
    double y = list->y();
    if (y < 1030 && !movePanVar) {
        if (DisplayObject* u = child("up_mc")) u->setVisible(true);
        scrollTo(y + 162);
    }
    if (y > 1000) {
        if (DisplayObject* d = child("down_mc")) d->setVisible(false);
        if (DisplayObject* u = child("up_mc")) u->setVisible(true);
    }
}

// Reads the number behind the four letters of "link": "link17" gives 1, then 1 * 10 + 7 = 17. The
// length and range checks keep the index inside linkArray.
void GamesPanel::linkAddFun(Event& e) {
    const std::string& name = e.currentTarget->name();
    if (name.size() < 5 || name.size() > 6) return;
    int n = 0;
    for (size_t i = 4; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return;
        n = n * 10 + (name[i] - '0');
    }
    if (n < 1 || n > 17) return;
    if (Mainclass* shell = Mainclass::of(*this); shell && shell->services().browser)
        shell->services().browser->open(linkArray[static_cast<size_t>(n)]);
}

void GamesPanel::closeBtnFun(Event&) { stage().tween(shared_from_this(), {{Prop::Y, 1500}}, 0.7); }

}  // namespace shell
