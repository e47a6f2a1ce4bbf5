/*
 * Supplies the typed store reads and the check an outside address must pass. Both typed reads go
 * through the virtual get(), so they give nullopt alike for an absent key and for a value of the
 * other type. isWebAddress() tests the characters, then the scheme, then the host, and looks no
 * names up.
 */
#include "platform/Services.hpp"

#include <algorithm>
#include <cctype>

namespace platform {

std::optional<double> Store::getNumber(const std::string& key) const {
    auto v = get(key);
    if (!v || !std::holds_alternative<double>(*v)) return std::nullopt;
    return std::get<double>(*v);
}

std::optional<std::string> Store::getText(const std::string& key) const {
    auto v = get(key);
    if (!v || !std::holds_alternative<std::string>(*v)) return std::nullopt;
    return std::get<std::string>(*v);
}

namespace {

bool startsWithNoCase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
        // std::tolower is undefined for negative values, which a plain char above 0x7f may have,
        // hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

bool isWebAddress(const std::string& address) {
    // Bytes above 0x7f are let through: an address may carry UTF-8 in its path.
    bool clean = std::none_of(address.begin(), address.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
    if (!clean) return false;

    std::size_t rest;
    if (startsWithNoCase(address, "http://"))
        rest = 7;
    else if (startsWithNoCase(address, "https://"))
        rest = 8;
    else
        return false;

    // The authority runs to the first '/', '?' or '#'; the host is what is left of it
    // without "user@" and ":port".
    std::size_t end = address.find_first_of("/?#", rest);
    std::string authority = address.substr(rest, end == std::string::npos ? std::string::npos : end - rest);
    // The last '@' counts: "user@host:80" becomes "host:80".
    if (auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    std::string host = authority;
    // Brackets hold an IPv6 address, whose own colons must not be taken for the start of a port.
    if (!host.empty() && host.front() == '[') {
        auto close = host.find(']');
        if (close == std::string::npos) return false;
        host = host.substr(1, close - 1);
    } else if (auto colon = host.find(':'); colon != std::string::npos) {
        host.erase(colon);
    }
    // An authority of just ":80" ends up empty here and is refused.
    return !host.empty();
}

}  // namespace platform
