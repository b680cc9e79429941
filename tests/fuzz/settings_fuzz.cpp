#include "base/codecs.h"
#include "base/scratch_folder.h"
#include "core/settings/game_config.h"
#include "engine/device/preferences.h"
#include "fuzz_target.h"

namespace mivo {
namespace {

using namespace GameConfig;

/// The preferences file as the device finds it, its digest made right half of the time so that the records are read.
void ReadPreferences(BytesView input) {
    static const ScratchFolder folder;
    const bool sealed = !input.empty() && input[0] % 2 == 0;
    const Bytes body(input.substr(std::min<std::size_t>(1, input.size())));
    const Path file = folder / "preferences";
    MIVO_FUZZ_REQUIRE(WriteFileQuickly(file, sealed ? Md5(body) + body : body));

    Preferences preferences;
    preferences.Open(file);
    const std::optional<std::string> before = preferences.Get("name");
    preferences.Set("name", body);
    MIVO_FUZZ_REQUIRE(preferences.Save());
    preferences.Open(file);
    MIVO_FUZZ_REQUIRE(preferences.Get("name") == body);
    MIVO_FUZZ_REQUIRE(!before || sealed);
    std::filesystem::remove(folder / "preferences.damaged");
}

/// A stored value, deciphered as each encoding; what deciphers enciphers back to itself.
void ReadValue(BytesView input) {
    for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Utf16}) {
        const std::optional<std::string> plain = DecodeTripleDES(input, encoding);
        if (!plain) continue;
        MIVO_FUZZ_REQUIRE(DecodeTripleDES(EncodeTripleDES(*plain, encoding), encoding) == plain);
    }
}

MIVO_FUZZ_TARGET(settings) {
    if (!input.empty() && input[0] % 4 == 1) {
        ReadValue(input.substr(1));
    } else {
        ReadPreferences(input);
    }
}

}  // namespace
}  // namespace mivo
