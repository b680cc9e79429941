// Keeps the results of slow work under a hash of all that went into them, so that only what changed is made again.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "base/bytes.h"

namespace mivo::pack {

/// Several threads and several packers may share one folder.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// What `make` gave for this recipe and these inputs, now or in an earlier run. A recipe is a name with a number
    /// ("sprite-1"): raise the number when the code behind it changes its result. Nothing is kept when `make` throws.
    Bytes Get(std::string_view recipe, std::initializer_list<std::string_view> inputs,
              const std::function<Bytes()>& make) const;

private:
    std::filesystem::path _folder;
};

}  // namespace mivo::pack
