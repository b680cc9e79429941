#include "pack/cache.h"

#include "base/codecs.h"
#include "base/files.h"

namespace mivo::pack {

Bytes Cache::Get(std::string_view recipe, std::initializer_list<std::string_view> inputs,
                 const std::function<Bytes()>& make) const {
    ByteWriter all;
    for (const std::string_view input : inputs) all.WriteString(input);
    const Path file = _folder / recipe / ToHex(Md5(all.Data()));
    // An empty file is what a crash leaves of a write that had not reached the disk.
    if (std::optional<Bytes> kept = ReadFile(file); kept && !kept->empty()) return std::move(*kept);
    Bytes made = make();
    // A result that cannot be kept is only made again next time.
    static_cast<void>(WriteFileQuickly(file, made));
    return made;
}

}  // namespace mivo::pack
