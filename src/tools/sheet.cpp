// Renders one symbol of the assets on its own to a PNG: for the art sheet in docs/ and for
// looking at a prop while drawing it.
//   escape-sheet SYMBOL OUT.png [FRAME] [EXTRA.json ...]
#include <cstdlib>
#include <iostream>
#include <string>

#include "assets/Library.hpp"
#include "render/Renderer.hpp"
#include "stage/Stage.hpp"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: escape-sheet SYMBOL OUT.png [FRAME] [EXTRA.json ...]\n";
        return 2;
    }
    std::string symbol = argv[1], out = argv[2];
    int frame = 1, first = 3;
    if (argc > 3 && std::atoi(argv[3]) > 0) {
        frame = std::atoi(argv[3]);
        first = 4;
    }
    assets::Library library;
    library.loadFolder(ESCAPE_ASSET_DIR);
    for (int i = first; i < argc; ++i) library.loadFile(argv[i]);
    for (auto& e : library.errors()) std::cerr << e.str() << "\n";

    stage::Stage st;
    st.setSymbols(&library);
    auto root = std::make_shared<stage::Clip>();
    st.setRoot(root);
    auto obj = st.build(symbol);
    if (!obj) {
        std::cerr << "escape-sheet: no symbol " << symbol << "\n";
        return 1;
    }
    root->addChild(obj);
    st.settle();
    if (auto* c = dynamic_cast<stage::Clip*>(obj.get())) c->gotoAndStop(frame);
    render::Renderer r(ESCAPE_ASSET_DIR);
    r.fullRepaint(st);
    if (!r.writePng(out)) {
        std::cerr << "escape-sheet: cannot write " << out << "\n";
        return 1;
    }
    return library.errors().empty() ? 0 : 1;
}
