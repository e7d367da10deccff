#include "engine/services/LinkOpener.h"

#include <algorithm>
#include <array>

namespace orvex {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? char(b - 'A' + 'a') : b);
           });
}

} // namespace

bool isOpenableLink(std::string_view url) {
    constexpr std::array schemes{std::string_view("http://"), std::string_view("https://"), std::string_view("tel:")};
    const auto scheme = std::find_if(schemes.begin(), schemes.end(),
                                     [url](std::string_view prefix) { return startsWithNoCase(url, prefix); });
    if (scheme == schemes.end() || url.size() == scheme->size())
        return false;
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

} // namespace orvex
