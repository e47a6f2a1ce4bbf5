#pragma once

// What the game asks of the device. Each service is a small interface with a desktop
// implementation and a recording fake for tests; the game holds them through Services.

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace platform {

// Where a service reports what it did or what went wrong, one line at a time; the
// library itself never prints.
using LineSink = std::function<void(const std::string&)>;

// A named key-value store. Values set are kept in memory and reach the disk only with
// flush(), all in one transaction; what is not flushed is lost with the store.
using StoreValue = std::variant<double, std::string>;

class Store {
public:
    virtual ~Store() = default;
    virtual bool has(const std::string& key) const = 0;
    virtual std::optional<StoreValue> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, StoreValue value) = 0;
    virtual void remove(const std::string& key) = 0;
    // Writes every change since the last flush; false when the disk refused it (the
    // values stay in memory and the next flush tries again). True when nothing changed.
    virtual bool flush() = 0;
    // Typed reads: a value of the other type counts as absent.
    std::optional<double> getNumber(const std::string& key) const;
    std::optional<std::string> getText(const std::string& key) const;
};

class Music {
public:
    virtual ~Music() = default;
    // Plays the looping background track from its start; playing it again restarts it
    // rather than layering a second copy.
    virtual void playLoop() = 0;
    virtual void stopAll() = 0;
    virtual bool playing() const = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    // Opens an outside address (http or https only, see isWebAddress); false when
    // refused. An empty address (a setting that was refused) opens nothing.
    virtual bool open(const std::string& url) = 0;
};

// Loading an interstitial takes time; the game asks for one early and shows it later
// only if it has arrived. Showing consumes it.
class Adverts {
public:
    virtual ~Adverts() = default;
    virtual void showBanner(const std::string& unit) = 0;
    virtual void loadInterstitial(const std::string& unit) = 0;
    virtual bool interstitialLoaded() const = 0;
    virtual void showInterstitial() = 0;
};

class Device {
public:
    virtual ~Device() = default;
    virtual void keepAwake(bool on) = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;
};

class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;  // uniform in [0, 1)
};

// Everything outside the code that the game needs to know: advert identifiers and every
// outside address. Loaded from a JSON settings file (platform/Settings.hpp). Every
// address is http or https, or empty when the file's value was refused.
inline constexpr std::size_t kWalkthroughCount = 7;
inline constexpr std::size_t kMoreGamesCount = 17;

struct Settings {
    std::string advertAppId;
    std::string bannerUnit;
    std::string interstitialUnit;
    bool bannerEnabled = true;
    bool interstitialsEnabled = true;
    std::string storePage;        // the app's own store page
    std::string developerPage;    // the maker's page
    std::array<std::string, kWalkthroughCount> walkthroughs;  // index 0 = level 1 .. 6 = level 7
    std::array<std::string, kMoreGamesCount> moreGames;       // the shell's list
    std::array<std::string, kMoreGamesCount> moreGamesLevel1;  // level 1's list
    std::map<std::string, std::string> moreGamesIcons;  // optional, unused by the game code

    bool operator==(const Settings&) const = default;
};

// Scheme http or https (any case), a non-empty host, and no spaces or control characters.
bool isWebAddress(const std::string& address);

struct Services {
    Store* store = nullptr;
    Music* music = nullptr;
    Browser* browser = nullptr;
    Adverts* adverts = nullptr;
    Device* device = nullptr;
    Random* random = nullptr;
    const Settings* settings = nullptr;
};

}  // namespace platform
