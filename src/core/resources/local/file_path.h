// Collects the asset files of a source folder by name.
#pragma once

#include <array>
#include <map>
#include <string>

#include "base/files.h"
#include "core/resources/language_type.h"

namespace mivo {

/// All in upper case.
struct msFileInfo {
    std::string m_strFilePath;
    std::string m_strFileName;
    /// The innermost "_BUNDLE" folder that the file lies in, else the root folder.
    std::string m_strGroupName;
    E_LANGUAGE_TYPE m_eLanguageType = BaseLanguage;
};

namespace msFilePath {

inline constexpr std::string_view KEYWORD = "_BUNDLE";
/// A file is collected when its name has one of these anywhere in it.
inline constexpr std::array<std::string_view, 18> _OBJECT_TYPE = {
    ".PREFAB", ".SPRITEATLAS", ".MAT",  ".PNG", ".EXR", ".SHADER",     ".TXT", ".BYTES", ".XML",
    ".ASSET",  ".MP3",         ".JSON", ".PSD", ".OGG", ".CONTROLLER", ".TIF", ".MIXER", ".MP4"};

/// Replaces the collection. A folder without "Assets/" in it is taken to lie under "Assets/". Letter case does not
/// matter, and of two files of one name the first counts.
void CollectFilePath(std::string_view strFolder);
const std::map<std::string, msFileInfo>& p_dicFileContains();
const msFileInfo* GetFileInfo(std::string_view strFileName);

}  // namespace msFilePath

namespace msFileUtil {

/// Throws std::runtime_error when the file cannot be read.
std::string ReadText(const Path& fileFullPath);

}  // namespace msFileUtil
}  // namespace mivo
