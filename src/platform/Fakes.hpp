#pragma once

// Recording stand-ins for the device, for tests and the headless driver. Each keeps what
// was asked of it and, given a line sink, reports every effect outside the game as it
// happens, in the driver's words:
//
//   opened URL                           a page was opened
//   advert banner UNIT                   a banner was shown
//   advert interstitial requested UNIT   an interstitial load was asked for
//   advert interstitial shown            a loaded interstitial was shown
//   music start                          the background loop (re)started
//   music stop                           stopAll was called
//   quit                                 the app quit

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Services.hpp"

namespace platform {

// Starting the loop while it plays restarts it: another `music start`, still one track.
// Every stopAll prints `music stop`, even in silence, because the game's calls (on the
// menu, on going to the background) are what a test looks for.
class FakeMusic : public Music {
public:
    explicit FakeMusic(LineSink sink = {}) : sink_(std::move(sink)) {}
    void playLoop() override;
    void stopAll() override;
    bool playing() const override { return playing_; }

    int starts = 0;
    int stops = 0;

private:
    LineSink sink_;
    bool playing_ = false;
};

// Refuses anything isWebAddress refuses (and prints nothing for it).
class FakeBrowser : public Browser {
public:
    explicit FakeBrowser(LineSink sink = {}) : sink_(std::move(sink)) {}
    bool open(const std::string& url) override;

    std::vector<std::string> opened;
    std::vector<std::string> refused;

private:
    LineSink sink_;
};

// An interstitial asked for is loaded from the next onFrame() on (the driver calls it
// once per stage frame); showing consumes it. A kind of advert that is switched off
// behaves as if there were no advert network: nothing is shown, nothing ever loads, and
// nothing is printed.
class FakeAdverts : public Adverts {
public:
    explicit FakeAdverts(LineSink sink = {}, bool bannerEnabled = true, bool interstitialsEnabled = true)
        : sink_(std::move(sink)), bannerEnabled_(bannerEnabled), interstitialsEnabled_(interstitialsEnabled) {}

    void showBanner(const std::string& unit) override;
    void loadInterstitial(const std::string& unit) override;
    bool interstitialLoaded() const override { return loaded_; }
    void showInterstitial() override;
    void onFrame();

    std::vector<std::string> banners;   // units shown
    std::vector<std::string> requests;  // units asked for
    int interstitialsShown = 0;

private:
    LineSink sink_;
    bool bannerEnabled_;
    bool interstitialsEnabled_;
    bool requested_ = false;
    bool loaded_ = false;
};

// quit() prints `quit` once; the driver stops on quitRequested().
class FakeDevice : public Device {
public:
    explicit FakeDevice(LineSink sink = {}) : sink_(std::move(sink)) {}
    void keepAwake(bool on) override { awake = on; }
    void setFullScreen(bool on) override { fullScreen = on; }
    void quit() override;
    bool quitRequested() const override { return quit_; }

    bool awake = false;
    bool fullScreen = false;

private:
    LineSink sink_;
    bool quit_ = false;
};

// A store in memory. flushed() is what a flush would have put on disk, so a test can tell
// a value set from a value saved; failFlush makes flushes fail as a full disk would.
class MemoryStore : public Store {
public:
    MemoryStore() = default;
    explicit MemoryStore(std::map<std::string, StoreValue> onDisk) : values_(onDisk), flushed_(std::move(onDisk)) {}

    bool has(const std::string& key) const override { return values_.count(key) != 0; }
    std::optional<StoreValue> get(const std::string& key) const override;
    void set(const std::string& key, StoreValue value) override { values_[key] = std::move(value); }
    void remove(const std::string& key) override { values_.erase(key); }
    bool flush() override;

    const std::map<std::string, StoreValue>& flushed() const { return flushed_; }
    bool failFlush = false;
    int flushes = 0;  // successful ones

private:
    std::map<std::string, StoreValue> values_;
    std::map<std::string, StoreValue> flushed_;
};

}  // namespace platform
