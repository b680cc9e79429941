// Content files kept on the device. A kept copy serves while its recorded length is the one in the bundle list.
#pragma once

#include <functional>
#include <string>

namespace mivo {

enum class ContentSource { Cache, Host };

/// Takes a fetched file's text; false when it is unreadable.
using TakeContent = std::function<bool(const std::string& text, ContentSource source)>;

/// Queues a file from the cache or the content host. A cached copy that is missing or unreadable is fetched once from
/// the host. What the host gives is cached if it was taken; if it gives nothing, the downloader's error key is set.
void FetchContent(const std::string& fileName, TakeContent take);

/// Whether the cached copy is worth trying. With no bundle list to ask, it is.
bool _CheckReadFile(const std::string& fileName);

}  // namespace mivo
