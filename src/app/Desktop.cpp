/*
 * Backs the platform services with SDL for sound, links and the window, and with a timed imitation
 * for adverts. Music that can't start is logged and the object stays usable but silent, so callers
 * need no special case. The adverts run on the time last given to tick(): a load finishes in a
 * later tick, and showing uses up what was loaded.
 */
#include "app/Desktop.hpp"

#include "platform/Settings.hpp"

namespace app {

SdlMusic::SdlMusic(const std::string& file, const platform::LineSink& log) {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(std::string("no audio device (") + SDL_GetError() + "): playing without sound");
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        log(std::string("no audio device (") + Mix_GetError() + "): playing without sound");
        return;
    }
    // Kept apart from track_: the device may be open with no track, and must still be closed.
    open_ = true;
    track_ = Mix_LoadMUS(file.c_str());
    if (!track_) log("cannot play the music " + file + " (" + Mix_GetError() + "): playing without music");
}

SdlMusic::~SdlMusic() {
    // The track is freed while the mixer is still open.
    if (track_) Mix_FreeMusic(track_);
    if (open_) Mix_CloseAudio();
}

void SdlMusic::playLoop() {
    // Mix_PlayMusic replaces what plays, so a second start restarts rather than layers.
    if (track_) Mix_PlayMusic(track_, -1);
}

void SdlMusic::stopAll() {
    if (!open_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
}

bool SdlMusic::playing() const { return open_ && Mix_PlayingMusic() != 0; }

bool SdlBrowser::open(const std::string& url) {
    if (url.empty()) return false;
    if (!platform::isWebAddress(url)) {
        if (log_) log_("refused to open '" + url + "': only http and https addresses are opened");
        return false;
    }
    // Handed to the system as an address, never through a shell.
    if (SDL_OpenURL(url.c_str()) != 0) {
        if (log_) log_("cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void HouseAdverts::showBanner(const std::string&) { bannerShown_ = bannerOn_; }

void HouseAdverts::loadInterstitial(const std::string&) {
    // One load at a time, and none while a loaded advert waits to be shown.
    if (!interstitialsOn_ || loading_ || loaded_) return;
    loading_ = true;
    // With now_ at 2000, the load is done at the first tick from 3500 on.
    loadDoneAt_ = now_ + kLoadMs;
}

bool HouseAdverts::interstitialLoaded() const { return loaded_; }

void HouseAdverts::showInterstitial() {
    if (!loaded_) return;
    // Used up: the next one needs a new loadInterstitial.
    loaded_ = false;
    showing_ = true;
    closableAt_ = now_ + kCloseAfterMs;
}

void HouseAdverts::tick(double nowMs) {
    now_ = nowMs;
    if (loading_ && now_ >= loadDoneAt_) {
        loading_ = false;
        loaded_ = true;
    }
}

void SdlDevice::keepAwake(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlDevice::setFullScreen(bool on) {
    if (!allowFullScreen_) return;
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace app
