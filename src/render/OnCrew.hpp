#pragma once

// Rasters made at once on the compositor's threads and the calling one, whichever is free:
// a frame's leaves that have no raster, and a layer's, are made together before they are
// laid, not one after another by the calling thread's painter.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/Content.hpp"
#include "render/Rasters.hpp"

namespace render {

class BandCrew;
class Painter;

class CrewMaker {
public:
    // The calling thread draws with `rasters`' painter; each crew thread with one of its own.
    CrewMaker(BandCrew& crew, Rasters& rasters, std::string assetDir);
    ~CrewMaker();
    CrewMaker(const CrewMaker&) = delete;
    CrewMaker& operator=(const CrewMaker&) = delete;

    struct Job {
        ContentPtr content;
        Placing place;  // where it is made; its key, what it is kept under
        bool keep = true;  // kept in the rasters; else for the caller alone, let go with it
    };
    // Each job's raster made, in the order of `jobs` (null where it could not be made); a key
    // asked twice is made once. A big one is made in strips on
    // several threads at once and kept under stripKey (frames as played take it for the
    // exact one); with `askExact` the exact one is then asked of a worker.
    std::vector<RasterPtr> make(const std::vector<Job>& jobs, bool askExact);

    struct Text {
        ContentPtr content;  // its ink not known yet
        bool raster = false;  // its raster made too, at `m` (placed within `limit`)
        stage::Matrix m;
        uint64_t fonts = 0;  // TextEngine::fontsKey of it
    };
    struct LaidOut {
        ContentPtr content;  // with its ink
        Placing place;
        SurfacePtr surface;  // when asked, and there is ink
    };
    // Texts laid out at once, and the rasters asked for made by the thread that laid each
    // out. A thread takes all texts of a key of fonts (see TextEngine::fontsKey): a font
    // costs milliseconds to open, in each thread's font map that sets a text in it.
    std::vector<LaidOut> layOut(const std::vector<Text>& texts, const stage::Rect& limit);

    BandCrew& crew() { return crew_; }
    // Crew threads that hold a painter of their own (kept from batch to batch: a painter
    // keeps the glyphs and layouts it drew).
    int painters() const;

private:
    // The calling thread's is the rasters' painter; each crew thread's is made there when
    // first needed, then kept.
    Painter& painterOf(int thread);

    BandCrew& crew_;
    Rasters& rasters_;
    std::string assetDir_;
    std::vector<std::unique_ptr<Painter>> painters_;  // by crew thread - 1
};

}  // namespace render
