// Whole files, read at once and replaced at once.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/bytes.h"

namespace mivo {

using Path = std::filesystem::path;

enum class FileMode { Shared = 0644, Private = 0600 };

/// Nothing when the file is missing, unreadable or not a regular file.
std::optional<Bytes> ReadFile(const Path& path);

/// Replaces the file, making its folders as needed. After a crash or a failure it holds the old content or the new,
/// never a part; on success the new content has reached the disk.
[[nodiscard]] bool WriteFileAtomically(const Path& path, BytesView content, FileMode mode = FileMode::Shared);

/// The same without waiting for the disk, for what can be made again.
[[nodiscard]] bool WriteFileQuickly(const Path& path, BytesView content);

bool FileExists(const Path& path);

/// Whether a name from outside is a plain file name, which cannot lead out of the folder it is joined to.
bool IsSafeFileName(std::string_view name);
/// The same for several such names joined by "/".
bool IsSafeRelativePath(std::string_view path);

/// The folder that holds the running program.
Path ProgramFolder();

}  // namespace mivo
