/*
 * Checks an address, turns a page of the game into a file address, and hands the result to the
 * listeners of `OnOpen`. A listener that cannot show it calls `ReportUnopened` while it is being
 * invoked, and `Open` reads that flag for its answer.
 */
#include "platform/Links.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace tide {

namespace {

constexpr std::string_view PAGE_PREFIX = "page:";

RunLocal<Event<const std::string&>> onOpen;
RunLocal<bool> isUnopened;

std::string ToFileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    // Works byte by byte, so a space becomes "%20" and a UTF-8 "é" becomes "%C3%A9". The bytes are
    // unsigned because `std::isalnum` is undefined for negative values.
    for (const unsigned char letter : std::filesystem::absolute(file).string()) {
        const bool isPlain =
            std::isalnum(letter) || std::string_view("/.-_").find(letter) != std::string_view::npos;
        address += isPlain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return address;
}

/// Only letters may name a page, so that none leads out of the folder.
std::optional<std::string> FindPage(std::string_view nameAndQuery) {
    // The query is dropped: "page:terms?x=1" finds terms.html.
    const std::string name(nameAndQuery.substr(0, nameAndQuery.find('?')));
    const std::filesystem::path file = Assets::GetFolder() / "pages" / (name + ".html");
    const bool isName = std::ranges::all_of(name, [](unsigned char letter) { return std::islower(letter); });
    std::error_code unreadable;
    return isName && std::filesystem::exists(file, unreadable) ? std::optional(ToFileAddress(file))
                                                               : std::nullopt;
}

std::optional<std::string> Resolve(std::string_view address) {
    if (address.starts_with(PAGE_PREFIX)) {
        return FindPage(address.substr(PAGE_PREFIX.size()));
    }
    const bool isWeb = address.starts_with("https://") || address.starts_with("http://");
    return isWeb ? std::optional(std::string(address)) : std::nullopt;
}

} // namespace

bool Links::Open(const std::string& address) {
    const std::optional<std::string> resolved = Resolve(address);
    if (!resolved) {
        Log::Warning("A link that is neither a web address nor a page of the game was not opened");
        return false;
    }
    *isUnopened = false;
    onOpen->Invoke(*resolved);
    // The flag was cleared before the listeners ran, so an earlier failure does not count against
    // this address.
    return !*isUnopened;
}

Event<const std::string&>& Links::OnOpen() {
    return *onOpen;
}

void Links::ReportUnopened() {
    *isUnopened = true;
}

} // namespace tide
