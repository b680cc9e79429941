/*
 * Holds one function per run that supplies the player's id; SignedInUid asks it afresh each time,
 * so no id is cached.
 */
#include "core/settings/signed_in_player.h"

#include "base/per_run.h"

namespace mivo {
namespace {

struct UidSource {
    std::function<std::int64_t()> read;
};

}  // namespace

std::int64_t SignedInUid() {
    const auto& read = PerRun<UidSource>().read;
    return read ? read() : 0;
}

void SetSignedInUidSource(std::function<std::int64_t()> source) {
    PerRun<UidSource>().read = std::move(source);
}

}  // namespace mivo
