/*
 * Plays the device services in memory: a call changes the fake's own state and counters and, for
 * an effect outside the game, passes a line to the sink. An interstitial takes two steps, a
 * request that the next onFrame() turns into a loaded one, and showInterstitial() uses that up.
 * MemoryStore keeps its live values apart from the copy that the last successful flush took.
 */
#include "platform/Fakes.hpp"

namespace platform {

namespace {

// An empty std::function throws when called, so a fake built without a sink stays silent here.
void emit(const LineSink& sink, const std::string& line) {
    if (sink) sink(line);
}

}  // namespace

void FakeMusic::playLoop() {
    playing_ = true;
    ++starts;
    emit(sink_, "music start");
}

void FakeMusic::stopAll() {
    playing_ = false;
    ++stops;
    emit(sink_, "music stop");
}

bool FakeBrowser::open(const std::string& url) {
    if (!isWebAddress(url)) {
        refused.push_back(url);
        return false;
    }
    opened.push_back(url);
    emit(sink_, "opened " + url);
    return true;
}

void FakeAdverts::showBanner(const std::string& unit) {
    if (!bannerEnabled_) return;
    banners.push_back(unit);
    emit(sink_, "advert banner " + unit);
}

void FakeAdverts::loadInterstitial(const std::string& unit) {
    if (!interstitialsEnabled_) return;
    requests.push_back(unit);
    // Asking again while one waits keeps the one that waits.
    if (!loaded_) requested_ = true;
    emit(sink_, "advert interstitial requested " + unit);
}

void FakeAdverts::onFrame() {
    if (requested_) {
        requested_ = false;
        loaded_ = true;
    }
}

void FakeAdverts::showInterstitial() {
    if (!loaded_) return;
    loaded_ = false;
    ++interstitialsShown;
    emit(sink_, "advert interstitial shown");
}

void FakeDevice::quit() {
    if (quit_) return;
    quit_ = true;
    emit(sink_, "quit");
}

std::optional<StoreValue> MemoryStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemoryStore::flush() {
    // A failed flush leaves the earlier flushed_ copy and the count as they were.
    if (failFlush) return false;
    flushed_ = values_;
    ++flushes;
    return true;
}

}  // namespace platform
