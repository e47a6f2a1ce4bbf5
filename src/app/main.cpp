// The desktop front end: a window (full screen unless --windowed), the stage stretched to
// it, pointer and keys mapped to the stage, and a fixed-rate frame loop on the real clock.
#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Desktop.hpp"
#include "assets/Library.hpp"
#include "assets/OnDemand.hpp"
#include "game/Game.hpp"
#include "platform/Random.hpp"
#include "platform/Settings.hpp"
#include "platform/SqliteStore.hpp"
#include "render/LevelStart.hpp"
#include "render/Memory.hpp"
#include "render/Renderer.hpp"
#include "render/Scene.hpp"
#include "render/SdlCompositor.hpp"

namespace fs = std::filesystem;

namespace {

struct Args {
    bool windowed = false;
    std::string dataDir;
    std::string settings = ESCAPE_DEFAULT_SETTINGS;
};

std::string defaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return (fs::path(x) / "escape").string();
    if (const char* h = std::getenv("HOME"); h && *h) return (fs::path(h) / ".local/share/escape").string();
    return "escape-data";
}

void say(const std::string& line) { std::cerr << "escape: " << line << "\n"; }

// Where the stage goes in the window: the banner has a strip of its own below it, so no
// control of any screen lies under the banner.
SDL_Rect stageArea(int w, int h, bool banner) {
    int strip = banner ? std::min(50, h / 4) : 0;
    return {0, 0, w, std::max(1, h - strip)};
}

// Overlays drawn in window pixels, outside the stage: the house banner and interstitial.
class Overlays {
public:
    explicit Overlays(SDL_Renderer* r) : r_(r) {}
    ~Overlays() {
        if (banner_) SDL_DestroyTexture(banner_);
        if (inter_) SDL_DestroyTexture(inter_);
    }

    SDL_Rect bannerRect(int w, int h) const { return {w / 2 - 160, h - 50, 320, 50}; }
    SDL_Rect closeRect(int w, int) const { return {w - 76, 16, 60, 60}; }

    void drawBanner(int w, int h) {
        if (!banner_) banner_ = paint(320, 50, [](cairo_t* cr) {
                cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 50);
                cairo_pattern_add_color_stop_rgb(g, 0, 0.20, 0.14, 0.09);
                cairo_pattern_add_color_stop_rgb(g, 1, 0.10, 0.07, 0.05);
                cairo_set_source(cr, g);
                cairo_paint(cr);
                cairo_pattern_destroy(g);
                cairo_set_source_rgb(cr, 0.85, 0.62, 0.30);
                cairo_rectangle(cr, 1, 1, 318, 48);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                lantern(cr, 30, 25, 0.9);
                houses(cr, 70, 46, 230);
            });
        SDL_Rect dst = bannerRect(w, h);
        SDL_RenderCopy(r_, banner_, nullptr, &dst);
    }

    void drawInterstitial(int w, int h, bool closable) {
        if (!inter_) inter_ = paint(640, 400, [](cairo_t* cr) {
                cairo_pattern_t* g = cairo_pattern_create_radial(320, 180, 40, 320, 200, 420);
                cairo_pattern_add_color_stop_rgb(g, 0, 0.28, 0.20, 0.12);
                cairo_pattern_add_color_stop_rgb(g, 1, 0.05, 0.04, 0.06);
                cairo_set_source(cr, g);
                cairo_paint(cr);
                cairo_pattern_destroy(g);
                lantern(cr, 320, 170, 3);
                houses(cr, 120, 330, 400);
            });
        SDL_Rect all{0, 0, w, h};
        SDL_RenderCopy(r_, inter_, nullptr, &all);
        SDL_Rect c = closeRect(w, h);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, closable ? 200 : 90);
        SDL_RenderFillRect(r_, &c);
        SDL_SetRenderDrawColor(r_, 240, 225, 200, closable ? 255 : 90);
        for (int d = -1; d <= 1; ++d) {
            SDL_RenderDrawLine(r_, c.x + 16 + d, c.y + 16, c.x + 44 + d, c.y + 44);
            SDL_RenderDrawLine(r_, c.x + 44 + d, c.y + 16, c.x + 16 + d, c.y + 44);
        }
    }

private:
    struct Rgb {
        double r, g, b;
    };
    // The house's emblem instead of words: a lit lantern, and a row of roofs with lit windows.
    static void lantern(cairo_t* cr, double x, double y, double k) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, k, k);
        cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 2, 0, 0, 24);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.82, 0.48, 0.55);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.70, 0.28, 0.0);
        cairo_set_source(cr, glow);
        cairo_arc(cr, 0, 0, 24, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        cairo_set_source_rgb(cr, 1.0, 0.85, 0.52);
        cairo_rectangle(cr, -7, -10, 14, 20);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.48, 0.35, 0.13);
        cairo_set_line_width(cr, 2);
        cairo_rectangle(cr, -7, -10, 14, 20);
        cairo_stroke(cr);
        cairo_rectangle(cr, -9, -14, 18, 4);
        cairo_rectangle(cr, -9, 10, 18, 4);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    static void houses(cairo_t* cr, double x, double base, double w) {
        const double roofs[][2] = {{0, 0.7}, {0.24, 1.0}, {0.5, 0.8}, {0.74, 0.95}};
        for (const auto& r : roofs) {
            double hx = x + r[0] * w, hw = w * 0.22, hh = 22 * r[1] * w / 230;
            cairo_set_source_rgb(cr, 0.08, 0.06, 0.05);
            cairo_move_to(cr, hx, base);
            cairo_line_to(cr, hx, base - hh);
            cairo_line_to(cr, hx + hw / 2, base - hh * 1.6);
            cairo_line_to(cr, hx + hw, base - hh);
            cairo_line_to(cr, hx + hw, base);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 1.0, 0.75, 0.38);
            cairo_rectangle(cr, hx + hw * 0.4, base - hh * 0.75, hw * 0.2, hh * 0.35);
            cairo_fill(cr);
        }
    }

    template <class F>
    SDL_Texture* paint(int w, int h, F draw) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(s);
        draw(cr);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (t) {
            SDL_UpdateTexture(t, nullptr, cairo_image_surface_get_data(s), cairo_image_surface_get_stride(s));
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
        cairo_surface_destroy(s);
        return t;
    }

    SDL_Renderer* r_;
    SDL_Texture* banner_ = nullptr;
    SDL_Texture* inter_ = nullptr;
};

bool inside(const SDL_Rect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

}  // namespace

int main(int argc, char** argv) {
    render::tuneHeap();
    Args args;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--windowed") {
            args.windowed = true;
        } else if ((a == "--data-dir" || a == "--settings") && i + 1 < argc) {
            (a == "--data-dir" ? args.dataDir : args.settings) = argv[++i];
        } else {
            std::cerr << "usage: escape [--windowed] [--data-dir DIR] [--settings FILE]\n";
            return 2;
        }
    }
    if (args.dataDir.empty()) args.dataDir = defaultDataDir();

    // The assets first: the first screens' rasters take longer than a frame to make, and
    // are made on the workers while the window, sound and store start up.
    assets::Library library;
    assets::OnDemand symbols(library, say);  // a level's art is read when the level starts
    symbols.loadFolder(ESCAPE_ASSET_DIR, assets::OnDemand::isLevelFile);
    for (auto& e : library.errors()) say(e.str());
    const auto booted = std::chrono::steady_clock::now();
    render::Scene scene(ESCAPE_ASSET_DIR);
    if (const stage::SymbolDef* root = library.findSymbol(shell::kRootSymbol)) {
        scene.readAhead(*root, &symbols);
        scene.readSeeds(50);
    }

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        say(std::string("no display: ") + SDL_GetError());
        return 1;
    }
    if (std::string missing = render::Renderer::checkFonts(); !missing.empty()) say(missing);

    const int stageW = static_cast<int>(stage::Stage::kWidth), stageH = static_cast<int>(stage::Stage::kHeight);
    int winW = stageW, winH = stageH;
    SDL_DisplayMode dm;
    if (SDL_GetDesktopDisplayMode(0, &dm) == 0 && (dm.w < winW || dm.h < winH)) {
        double k = std::min(dm.w * 0.9 / winW, dm.h * 0.9 / winH);
        winW = static_cast<int>(winW * k);
        winH = static_cast<int>(winH * k);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (args.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_Window* window =
        SDL_CreateWindow("Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH, flags);
    if (!window) {
        say(std::string("cannot open a window: ") + SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        say(std::string("cannot draw into the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_RendererInfo info;
    bool vsync = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);

    {
        std::vector<std::string> messages;
        platform::Settings settings = platform::loadSettings(args.settings, messages);
        for (auto& m : messages) say(m);
        platform::SqliteStore store(args.dataDir, "Lanterns", say);
        app::SdlMusic music((fs::path(ESCAPE_ASSET_DIR) / "music" / "bgSound.ogg").string(), say);
        app::SdlBrowser browser(say);
        app::HouseAdverts adverts(settings.bannerEnabled, settings.interstitialsEnabled);
        // A window of the stage's proportions, with the banner's strip added below.
        if (args.windowed && settings.bannerEnabled) SDL_SetWindowSize(window, winW, winH + 50);
        app::SdlDevice device(window);
        device.allowFullScreen(!args.windowed);
        platform::SeededRandom random;

        platform::Services services;
        services.store = &store;
        services.music = &music;
        services.browser = &browser;
        services.adverts = &adverts;
        services.device = &device;
        services.random = &random;
        services.settings = &settings;

        stage::Stage stage;
        stage.setSymbols(&symbols);
        // A level chosen is built a moment later: its art is read meanwhile on a worker, and
        // the screen it was chosen on stays up until the art is in and its first room made.
        render::LevelStart levelStart;
        bool made = false;  // what the level shows first was made by the last idle time
        auto clockMs = [booted] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - booted).count();
        };
        stage.onBuildSoon([&symbols, &scene, &levelStart, &clockMs](const std::string& cls) {
            if (symbols.readAhead(cls)) levelStart.chosen(cls, clockMs());
            scene.holdWhileReading();
        });
        // A level's art read ahead: its screens' rasters are asked of the workers.
        auto takeReadAhead = [&] {
            for (const std::string& cls : symbols.takeReadAhead()) {
                const bool held = levelStart.read(cls, clockMs());
                if (const stage::SymbolDef* def = symbols.findClassSymbol(cls)) scene.readAhead(*def, &symbols, held);
            }
        };
        // A screen shown again soon (a level's end): what of it was let go is made meanwhile.
        stage.onShowSoon([&scene](const stage::Clip& clip, int frame, const stage::Stage::FieldTexts& texts) {
            scene.readFrame(clip, frame, texts);
        });
        shell::Game game = game::boot(stage, services);
        stage.setRoot(game.root);

        Overlays overlays(sdl);
        render::SdlCompositor compositor(sdl);
        // The first frame lays the first screen's rasters, made while all this started, rather
        // than drawing it: what is still missing after a moment is drawn.
        const double started =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - booted).count();
        scene.waitIdle(std::max(0.0, render::Renderer::kFirstScreenMs - started));
        Uint64 start = SDL_GetTicks64();
        bool running = true, active = true, exposed = true;
        // What the overlays showed when last presented.
        struct Shown {
            bool banner = false, interstitial = false, closable = false;
            int w = 0, h = 0;
            bool operator==(const Shown&) const = default;
        } shown;
        auto now = [&] { return static_cast<double>(SDL_GetTicks64() - start); };
        auto toStage = [&](int x, int y) {
            int w, h;
            SDL_GetWindowSize(window, &w, &h);
            SDL_Rect a = stageArea(w, h, adverts.bannerShown());
            return stage::Point{(x - a.x) * stage::Stage::kWidth / std::max(1, a.w),
                                (y - a.y) * stage::Stage::kHeight / std::max(1, a.h)};
        };
        auto setActive = [&](bool on) {
            if (on == active) return;
            active = on;
            stage.dispatchApp(on ? stage::AppEvent::Activate : stage::AppEvent::Deactivate);
        };

        while (running && !device.quitRequested()) {
            // The stage is brought to now before the input is dispatched: what a press
            // starts is timed from when it came, so a level chosen is built a frame later
            // and its art has that frame to be read on a worker.
            double t = now();
            adverts.tick(t);
            if (levelStart.holding()) {
                if (levelStart.holds(made, clockMs())) {
                    // The old screen stays as presented; the stage and its input wait.
                    takeReadAhead();
                    made = scene.prepare(stage, 4);
                    made = made || scene.firstMade();
                    compositor.upload(scene, 2);
                    SDL_Delay(static_cast<Uint32>(stage.frameInterval()));
                    continue;
                }
                // What the stage would have played meanwhile is not caught up on.
                stage.skipLateFrames(t, 0);
            }
            stage.skipLateFrames(t, 10);
            stage.advanceTo(t);

            SDL_Event ev;
            int w, h;
            SDL_GetWindowSize(window, &w, &h);
            while (SDL_PollEvent(&ev)) {
                switch (ev.type) {
                    case SDL_QUIT:
                        running = false;
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                        if (ev.button.button != SDL_BUTTON_LEFT) break;
                        if (adverts.interstitialShown()) {
                            if (inside(overlays.closeRect(w, h), ev.button.x, ev.button.y) && adverts.canClose(now()))
                                adverts.close();
                        } else if (!(adverts.bannerShown() && inside(overlays.bannerRect(w, h), ev.button.x, ev.button.y))) {
                            stage.pointerDown(toStage(ev.button.x, ev.button.y));
                        }
                        break;
                    case SDL_MOUSEBUTTONUP:
                        if (ev.button.button == SDL_BUTTON_LEFT && !adverts.interstitialShown())
                            stage.pointerUp(toStage(ev.button.x, ev.button.y));
                        break;
                    case SDL_MOUSEMOTION:
                        if (!adverts.interstitialShown()) stage.pointerMove(toStage(ev.motion.x, ev.motion.y));
                        break;
                    case SDL_KEYDOWN:
                        if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) {
                            if (adverts.interstitialShown()) {
                                if (adverts.canClose(now())) adverts.close();
                            } else {
                                stage.dispatchApp(stage::AppEvent::Back);
                            }
                        }
                        break;
                    case SDL_WINDOWEVENT:
                        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST || ev.window.event == SDL_WINDOWEVENT_MINIMIZED)
                            setActive(false);
                        else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                                 ev.window.event == SDL_WINDOWEVENT_RESTORED)
                            setActive(true);
                        else if (ev.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                 ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                            exposed = true;
                        break;
                    case SDL_APP_WILLENTERBACKGROUND:
                        setActive(false);
                        break;
                    case SDL_APP_DIDENTERFOREGROUND:
                        setActive(true);
                        break;
                    default:
                        break;
                }
            }

            // Drawn and presented only when something changed: the stage, a raster that
            // came from a worker, an overlay, the window.
            bool changed = scene.update(stage, render::Scene::Mode::Rasters);
            Shown now_{adverts.bannerShown(), adverts.interstitialShown(), adverts.canClose(t), w, h};
            bool presented = false;
            if (changed || exposed || !(now_ == shown)) {
                int ow = w, oh = h;
                SDL_GetRendererOutputSize(sdl, &ow, &oh);
                // The stage above the banner's strip, stretched, proportions not kept.
                SDL_Rect area = stageArea(w, h, adverts.bannerShown());
                int stageH = h > 0 ? oh * area.h / h : oh;
                compositor.draw(scene, ow, stageH, {0, 0, 0, 1});
                if (adverts.bannerShown()) overlays.drawBanner(w, h);
                if (adverts.interstitialShown()) overlays.drawInterstitial(w, h, adverts.canClose(t));
                SDL_RenderPresent(sdl);
                presented = true;
                exposed = false;
                shown = now_;
            }
            // A little of what is left of the frame: what the workers made joins and goes up
            // as textures, and the next screens are asked for.
            double next = (static_cast<double>(stage.frameCount()) + 1) * stage.frameInterval();
            double spare = std::min(2.0, next - now() - 2);
            takeReadAhead();
            scene.prepare(stage, spare / 2);
            compositor.upload(scene, std::min(2.0, next - now() - 2));
            if (!vsync || !presented) {
                double wait = next - now();
                if (wait > 0) SDL_Delay(static_cast<Uint32>(wait));
            }
        }
        music.stopAll();
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
