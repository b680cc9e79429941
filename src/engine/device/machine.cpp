/*
 * Asks Linux and SDL about the machine and its network. Where an answer is missing, each question
 * has its own fallback, so neither function reports a failure.
 */
#include "engine/device/machine.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>
#include <map>
#include <memory>

namespace mivo {
namespace {

std::string LanguageName(std::string_view code) {
    static const std::map<std::string_view, const char*> Names{
        {"ar", "Arabic"}, {"de", "German"},     {"en", "English"},    {"es", "Spanish"},    {"fr", "French"},
        {"hi", "Hindi"},  {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},
        {"nl", "Dutch"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ru", "Russian"},    {"sv", "Swedish"},
        {"th", "Thai"},   {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"}};
    const auto found = Names.find(code);
    // A code that is not in the table gives "Unknown", not the default language.
    return found != Names.end() ? found->second : "Unknown";
}

}  // namespace

void ReadMachineFacts(DeviceFacts& facts) {
    std::ifstream product("/sys/class/dmi/id/product_name");
    // A file that is missing or starts with an empty line gives "Desktop" instead of the virtual
    // device's name.
    if (!std::getline(product, facts.model) || facts.model.empty()) facts.model = "Desktop";
    if (utsname system{}; uname(&system) == 0)
        facts.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    facts.memoryMegabytes = SDL_GetSystemRAM();

    // SDL returns the locales in order of preference in one allocation, so the first entry is used
    // and a single SDL_free releases them all.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    // The "C" locale names no language, so language and country both keep what they had.
    if (!locale || !locale->language || std::string_view(locale->language) == "C") return;
    facts.language = LanguageName(locale->language);
    // A locale may lack a country: plain "de" sets German and leaves the country as it was.
    if (locale->country) facts.country = locale->country;
}

bool IsOnANetwork() {
    ifaddrs* first = nullptr;
    // When the interfaces cannot be listed, the answer is yes, so that a failed query does not
    // make the game think it is offline.
    if (getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr, which must not be followed.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isUp = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (isUp && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace mivo
