#pragma once

// The desktop's device services: music through SDL2_mixer, outside pages through the
// system browser, a house stand-in for the advert network, and the window's lifecycle.

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "platform/Services.hpp"

namespace app {

class SdlMusic : public platform::Music {
public:
    // Without an audio device or the track, it stays silent and says so once.
    SdlMusic(const std::string& file, const platform::LineSink& log);
    ~SdlMusic() override;
    void playLoop() override;
    void stopAll() override;
    bool playing() const override;

private:
    bool open_ = false;
    Mix_Music* track_ = nullptr;
};

class SdlBrowser : public platform::Browser {
public:
    explicit SdlBrowser(platform::LineSink log) : log_(std::move(log)) {}
    bool open(const std::string& url) override;

private:
    platform::LineSink log_;
};

// The advert network's stand-in: a house banner and a full-screen house interstitial
// that "loads" for a moment, like a real one would.
class HouseAdverts : public platform::Adverts {
public:
    HouseAdverts(bool bannerOn, bool interstitialsOn) : bannerOn_(bannerOn), interstitialsOn_(interstitialsOn) {}
    void showBanner(const std::string& unit) override;
    void loadInterstitial(const std::string& unit) override;
    bool interstitialLoaded() const override;
    void showInterstitial() override;

    // Driven by the frame loop, on the real clock.
    void tick(double nowMs);
    bool bannerShown() const { return bannerShown_; }
    bool interstitialShown() const { return showing_; }
    bool canClose(double nowMs) const { return showing_ && nowMs >= closableAt_; }
    void close() { showing_ = false; }

    static constexpr double kLoadMs = 1500;
    static constexpr double kCloseAfterMs = 1000;

private:
    bool bannerOn_;
    bool interstitialsOn_;
    bool bannerShown_ = false;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    bool showRequested_ = false;
    double loadDoneAt_ = 0;
    double closableAt_ = 0;
    double now_ = 0;
};

class SdlDevice : public platform::Device {
public:
    explicit SdlDevice(SDL_Window* w) : window_(w) {}
    void keepAwake(bool on) override;
    void setFullScreen(bool on) override;
    void quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }
    void allowFullScreen(bool allow) { allowFullScreen_ = allow; }

private:
    SDL_Window* window_;
    bool quit_ = false;
    bool allowFullScreen_ = true;
};

}  // namespace app
